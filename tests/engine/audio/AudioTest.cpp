#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/Loudness.h"
#include "engine/base/Files.h"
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

    // What the mixer plays over so many frames, heard frame by frame as a game would.
    std::vector<Vec2> Listen(float seconds) {
        std::vector<Vec2> heard;
        for (int frame = 0; frame < RoundToInt(seconds / Time::FIXED_STEP); ++frame) {
            StepFrames();
            const std::vector<Vec2> more = output.Record(static_cast<float>(Time::FIXED_STEP));
            heard.insert(heard.end(), more.begin(), more.end());
        }
        return heard;
    }

    // A hum of its own, loud and low, so that any jump in it stands out.
    Ref<AudioSource> Hum(std::string_view name, int priority = 0, std::string_view group = "{}") {
        AddFile(
            fmt::format("sounds/{}.json", name),
            fmt::format(R"({{"loudness": -25, "priority": {}, "layers": [{{"pitch": 83, "seconds": 3, "decay": 0}}]}})",
                        priority));
        return Spawn(fmt::format(R"({{"AudioSource": {{"clip": "@sounds/{}", "group": {}}}}})", name, group))
            .GetComponent<AudioSource>();
    }

    AudioOutput& output = World::Get<AudioOutput>();
    Ref<AudioSource> source;
};

// A smooth sound bends a little from one sample to the next; a click breaks it.
float LargestBreak(const std::vector<Vec2>& samples) {
    float largest = 0;
    for (std::size_t i = 2; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i].x - 2 * samples[i - 1].x + samples[i - 2].x));
    }
    return largest;
}

float Peak(const std::vector<Vec2>& samples) {
    float peak = 0;
    for (const Vec2& sample : samples) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    return peak;
}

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

TEST_F(AudioTest, AVoiceThatStopsOrGivesWayFadesOut) {
    output.Open(AudioOutput::Kind::Recording);
    const Ref<AudioSource> hum = Hum("Hum");
    hum->Play();
    Listen(0.1f);
    hum->Stop();
    std::vector<Vec2> heard = Listen(0.1f);
    EXPECT_LT(LargestBreak(heard), 0.01f);
    EXPECT_LT(Peak({heard.end() - 100, heard.end()}), 1e-4f);

    // A full house of voices, in which the oldest gives way.
    std::vector<Ref<AudioSource>> crowd;
    for (int voice = 0; voice < 33; ++voice) {
        crowd.push_back(Hum(fmt::format("Hum{}", voice)));
        crowd.back()->Play();
        Listen(static_cast<float>(Time::FIXED_STEP));
    }
    heard = Listen(0.1f);
    EXPECT_GT(Peak(heard), 0.2f);
    EXPECT_LT(LargestBreak(heard), 0.01f);
}

TEST_F(AudioTest, ALoopFadesInAndOut) {
    output.Open(AudioOutput::Kind::Recording);
    // It rings on past its one beat, so that it starts in the middle of its ringing.
    AddFile(
        "sounds/Loop.json",
        R"({"loudness": -16, "loop": true, "tempo": 60, "layers": [{"pitch": 200.25, "notes": ["x"], "seconds": 1.5, "decay": 0}]})");
    source->clip = Content::Load<AudioClip>("sounds/Loop");
    ASSERT_GT(std::abs(source->clip->Samples().front()), 0.3f);
    source->loop = true;
    source->Play();
    std::vector<Vec2> heard = Listen(0.2f);
    source->Stop();
    const std::vector<Vec2> end = Listen(0.1f);
    heard.insert(heard.end(), end.begin(), end.end());
    EXPECT_GT(Peak(heard), 0.3f);
    EXPECT_LT(LargestBreak(heard), 0.01f);
}

TEST_F(AudioTest, ImportantSoundsKeepTheirVoices) {
    output.Open(AudioOutput::Kind::Recording);
    std::vector<Ref<AudioSource>> crowd;
    for (int voice = 0; voice < 32; ++voice) {
        crowd.push_back(Hum(fmt::format("Crowd{}", voice), 1, R"({"muted": true})"));
        crowd.back()->Play();
    }
    Hum("Passing")->Play();
    EXPECT_LT(Peak(Listen(0.1f)), 1e-4f);
    Hum("Important", 1)->Play();
    EXPECT_GT(Peak(Listen(0.1f)), 0.01f);
}

TEST_F(AudioTest, ALoudCrowdIsHeldUnderFullScale) {
    output.Open(AudioOutput::Kind::Recording);
    std::vector<Ref<AudioSource>> crowd;
    for (int voice = 0; voice < 32; ++voice) {
        AddFile(fmt::format("sounds/Shout{}.json", voice),
                R"({"loudness": -8, "layers": [{"wave": "Square", "pitch": 220, "seconds": 2, "decay": 0}]})");
        crowd.push_back(Spawn(fmt::format(R"({{"AudioSource": {{"clip": "@sounds/Shout{}"}}}})", voice))
                            .GetComponent<AudioSource>());
        crowd.back()->Play();
    }
    const std::vector<Vec2> heard = Listen(0.5f);
    EXPECT_LE(Peak(heard), Limiter::CEILING);
    EXPECT_GT(Peak(heard), 0.8f * Limiter::CEILING);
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
        // Its own start and end are no clicks.
        const AudioClip& clip = Content::Load<AudioClip>(path);
        if (clip.Loops()) continue;
        EXPECT_LT(std::abs(samples.front()), 0.01f) << path;
        EXPECT_LT(std::abs(samples.back()), 0.01f) << path;
    }
}

// A recipe is synthesised once in a process: a later world that loads the same text shares its samples, even where the
// file lies in another folder, and a file that says otherwise gets its own. A recipe that fails does so at every load,
// also after it was asked for ahead.
TEST_F(SoundLibrary, EachRecipeIsSynthesisedOncePerProcess) {
    constexpr std::string_view TONE = R"({"loudness": -14, "layers": [{"pitch": 311, "seconds": 0.4}]})";
    constexpr std::string_view CLIPPING = R"({"loudness": 6, "layers": [{"wave": "Square", "seconds": 0.2}]})";
    RegisterAudioTypes(types);
    AddFile("sounds/Tone.json", TONE);
    AddFile("sounds/Clipping.json", CLIPPING);
    Open();
    AudioClip::SynthesiseAhead();
    const std::vector<float>& samples = Content::Load<AudioClip>("sounds/Tone").Samples();
    EXPECT_THROW(Content::Load<AudioClip>("sounds/Clipping"), DataError);

    TemporaryFolder otherContent;
    otherContent.Write("layers.json", ReadFile(content.Path() / "layers.json"));
    otherContent.Write("sounds/Tone.json", TONE);
    otherContent.Write("sounds/Clipping.json", CLIPPING);
    otherContent.Write("sounds/Higher.json", R"({"loudness": -14, "layers": [{"pitch": 622, "seconds": 0.4}]})");
    {
        TypeRegistry otherTypes;
        RegisterAudioTypes(otherTypes);
        World other;
        Content::Open(otherContent.Path(), otherTypes);
        const double synthesisBefore = AudioClip::SynthesisMilliseconds();
        EXPECT_EQ(&Content::Load<AudioClip>("sounds/Tone").Samples(), &samples);
        EXPECT_LT(AudioClip::SynthesisMilliseconds() - synthesisBefore, 1);
        EXPECT_NE(Content::Load<AudioClip>("sounds/Higher").Samples(), samples);
        EXPECT_THROW(Content::Load<AudioClip>("sounds/Clipping"), DataError);
    }
    world.MakeCurrent();
}

} // namespace
} // namespace vx
