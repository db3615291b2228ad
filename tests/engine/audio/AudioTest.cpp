#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/Loudness.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

struct AudioTest : WorldTest {
    AudioTest() {
        RegisterAudioTypes(types);
        AddFile("sounds/Tone.json",
                R"({"loudness": -10, "tempo": 60, "layers": [{"notes": ["A4 - - -"], "decay": 0}]})");
        source = Spawn(R"({"AudioSource": {"clip": "@sounds/Tone", "group": {}}})").GetComponent<AudioSource>();
    }

    // The peak of each ear, once the mixer has faded to the present settings.
    Vec2 Peaks() {
        StepFrames();
        output.Record(0.1f);
        Vec2 peak;
        for (const Vec2& sample : output.Record(0.05f)) peak = glm::max(peak, glm::abs(sample));
        return peak;
    }

    AudioOutput& output = World::Get<AudioOutput>();
    Ref<AudioSource> source;
};

TEST_F(AudioTest, ANoteHasItsPitchLengthAndLoudness) {
    const std::vector<float> samples = source->clip->Samples();
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(Count(samples), SAMPLE_RATE, SAMPLE_RATE / 1000);
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(Loudness(samples), -10, 0.05f);
}

TEST(LoudnessTest, WeighsFrequenciesAsTheEarDoes) {
    // Near the top of what the sample rate holds, the digital curve drifts from the ear's.
    struct Case {
        float hertz, weight, tolerance;
    };
    for (const auto [hertz, weight, tolerance] :
         {Case{50, -30.2f, 0.3f}, {100, -19.1f, 0.3f}, {1000, 0, 0.1f}, {4000, 1, 0.7f}, {10000, -2.5f, 2}}) {
        std::vector<float> sine(SAMPLE_RATE / 2);
        for (std::size_t i = 0; i < sine.size(); ++i) {
            sine[i] = 0.1f * std::sqrt(2.0f) * std::sin(2 * PI * hertz * static_cast<float>(i) / SAMPLE_RATE);
        }
        EXPECT_NEAR(Loudness(sine), -20 + weight, tolerance) << hertz << " Hz";
    }
}

TEST_F(AudioTest, AMutedGroupIsSilent) {
    output.Open(AudioOutput::Kind::Recording);
    source->Play();
    EXPECT_GT(Peaks().x, 0.1f);
    source->group->muted = true;
    EXPECT_LT(Peaks().x, 1e-4f);
}

TEST_F(AudioTest, ASoundInTheWorldComesFromItsSideAndFades) {
    output.Open(AudioOutput::Kind::Recording);
    Spawn(R"({"AudioListener": {}})");
    source->spatialBlend = 1;
    source->Object().SetPosition(RIGHT);
    source->Play();
    const Vec2 near = Peaks();
    EXPECT_GT(near.y, 2 * near.x);
    source->Object().SetPosition(RIGHT * 4.0f);
    EXPECT_NEAR(Peaks().y, near.y / 4, 0.01f);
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
        const std::vector<float> samples = Content::Load<AudioClip>(path).Samples();
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        EXPECT_GT(std::sqrt(energy / Count(samples)), 0.01) << path;
        EXPECT_LT(std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); })), 1) << path;
    }
}

} // namespace
} // namespace vx
