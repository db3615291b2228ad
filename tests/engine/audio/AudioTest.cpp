#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioTypes.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

struct AudioTest : WorldTest {
    AudioTest() {
        RegisterAudioTypes(types);
        AddFile("sounds/Tone.json", R"({"volume": 0.5, "tempo": 60, "layers": [{"notes": ["A4 - - -"], "decay": 0}]})");
        source = Spawn(R"({"AudioSource": {"clip": "@sounds/Tone", "group": {}}})").GetComponent<AudioSource>();
    }

    // The peak of each ear, once the mixer has faded to the present settings.
    Vec2 Loudness() {
        StepFrames();
        output.Record(0.1f);
        Vec2 peak;
        for (const Vec2& sample : output.Record(0.05f)) peak = glm::max(peak, glm::abs(sample));
        return peak;
    }

    AudioOutput& output = World::Get<AudioOutput>();
    Ref<AudioSource> source;
};

TEST_F(AudioTest, ANoteHasItsPitchLengthAndVolume) {
    const std::vector<float> samples = source->clip->Synthesize();
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_EQ(Count(samples), SAMPLE_RATE);
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(std::ranges::max(samples), 0.5f, 1e-3f);
}

TEST_F(AudioTest, AMutedGroupIsSilent) {
    output.Open(AudioOutput::Kind::Recording);
    source->Play();
    EXPECT_GT(Loudness().x, 0.1f);
    source->group->muted = true;
    EXPECT_LT(Loudness().x, 1e-4f);
}

TEST_F(AudioTest, ASoundInTheWorldComesFromItsSideAndFades) {
    output.Open(AudioOutput::Kind::Recording);
    Spawn(R"({"AudioListener": {}})");
    source->spatialBlend = 1;
    source->Object().SetPosition(RIGHT);
    source->Play();
    const Vec2 near = Loudness();
    EXPECT_GT(near.y, 2 * near.x);
    source->Object().SetPosition(RIGHT * 4.0f);
    EXPECT_NEAR(Loudness().y, near.y / 4, 0.01f);
}

TEST_F(AudioTest, WithNoDeviceASourceStillEndsOnTime) {
    source->pitch = 2;
    source->Play();
    StepSeconds(0.45);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

using SoundLibrary = WorldTest;

TEST_F(SoundLibrary, NoClipIsSilentOrClips) {
    RegisterAudioTypes(types);
    ShareContent("sounds");
    Open();
    for (const std::string& path : Content::List("sounds")) {
        const std::vector<float> samples = Content::Load<AudioClip>(path).Synthesize();
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        EXPECT_GT(std::sqrt(energy / Count(samples)), 0.01) << path;
        EXPECT_LT(std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); })), 1) << path;
    }
}

} // namespace
} // namespace vx
