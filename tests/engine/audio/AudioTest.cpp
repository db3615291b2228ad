#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/Loudness.h"
#include "support/WorldTest.h"

#include <complex>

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

    // Heard a stretch at a time, as a sound card asks for it, with the game's frames going on between.
    std::vector<Vec2> ListenBy(std::size_t stretch, float seconds) {
        std::vector<Vec2> heard;
        while (heard.size() < static_cast<std::size_t>(seconds * SAMPLE_RATE)) {
            const std::vector<Vec2> more = output.Record(static_cast<float>(stretch) / SAMPLE_RATE + 1e-6f);
            heard.insert(heard.end(), more.begin(), more.end());
            if (heard.size() % 533 < stretch) StepFrames();
        }
        return heard;
    }

    // A hum of its own, loud and low, so that any jump in it stands out.
    Ref<AudioSource> Hum(std::string_view name, int priority = 0, std::string_view group = "{}", float hertz = 83) {
        AddFile(
            fmt::format("sounds/{}.json", name),
            fmt::format(R"({{"loudness": -10, "priority": {}, "layers": [{{"pitch": {}, "seconds": 3, "decay": 0}}]}})",
                        priority, hertz));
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

float Peak(std::span<const Vec2> samples) {
    float peak = 0;
    for (const Vec2& sample : samples) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    return peak;
}

// How long a steady tone of 1 kHz takes to fall from 95 % of its first level to 5 %, measured a millisecond at a time.
float FadeSeconds(std::span<const Vec2> heard) {
    constexpr std::size_t MILLISECOND = SAMPLE_RATE / 1000;
    const float steady = Peak(heard.first(MILLISECOND));
    std::optional<std::size_t> falling;
    for (std::size_t start = 0; start + MILLISECOND <= heard.size(); start += MILLISECOND) {
        const float peak = Peak(heard.subspan(start, MILLISECOND));
        if (!falling && peak < 0.95f * steady) falling = start;
        if (peak < 0.05f * steady) return static_cast<float>(start - falling.value_or(start)) / SAMPLE_RATE;
    }
    return UNLIMITED;
}

TEST_F(AudioTest, ANoteHasItsPitchLengthAndLoudness) {
    const std::vector<float> samples = source->clip->Samples();
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(Count(samples), SAMPLE_RATE, SAMPLE_RATE / 1000);
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(MeasureLoudness(samples).momentary, -10, 0.05f);
}

std::vector<float> Sine(float hertz, float amplitude, float seconds) {
    std::vector<float> sine(static_cast<std::size_t>(seconds * SAMPLE_RATE));
    for (std::size_t i = 0; i < sine.size(); ++i) {
        sine[i] = amplitude * std::sin(2 * PI * hertz * static_cast<float>(i) / SAMPLE_RATE);
    }
    return sine;
}

TEST(LoudnessTest, WeighsFrequenciesAsBroadcastMetersDo) {
    // The weights of the broadcast meters' own filter at 48 kHz; near the top of what our rate holds, ours drifts.
    struct Case {
        float hertz, weight, tolerance;
    };
    for (const auto [hertz, weight, tolerance] :
         {Case{40, -6.26f, 0.1f}, {100, -1.82f, 0.1f}, {1000, 0, 0.05f}, {4000, 3.28f, 0.1f}, {10000, 3.35f, 0.5f}}) {
        EXPECT_NEAR(MeasureLoudness(Sine(hertz, 0.1f * std::sqrt(2.0f), 1)).integrated, -20 + weight, tolerance)
            << hertz << " Hz";
    }
}

TEST(LoudnessTest, GatesOutWhatIsMuchQuieterAndRatesShortSoundsByTheirWindow) {
    const auto stereo = [](const std::vector<std::vector<float>>& parts) {
        std::vector<Vec2> samples;
        for (const std::vector<float>& part : parts) {
            for (const float sample : part) samples.emplace_back(sample, sample);
        }
        return samples;
    };
    // A 1 kHz tone at -23 dB of full scale in both ears is -23 LUFS; a stretch 13 dB quieter on each side of it, or
    // silence, leaves that as it is.
    const float level = Gain(-23), quiet = Gain(-36);
    const Loudness steady = MeasureLoudness(stereo({Sine(1000, level, 20)}));
    EXPECT_NEAR(steady.integrated, -23, 0.1f);
    EXPECT_NEAR(steady.shortTerm, -23, 0.1f);
    EXPECT_NEAR(steady.momentary, -23, 0.1f);
    const Loudness framed =
        MeasureLoudness(stereo({Sine(1000, quiet, 10), Sine(1000, level, 20), Sine(1000, quiet, 10), Sine(0, 0, 5)}));
    EXPECT_NEAR(framed.integrated, -23, 0.1f);

    // 100 ms is a quarter of the momentary window and a thirtieth of the short-term one.
    const Loudness burst = MeasureLoudness(stereo({Sine(1000, level, 0.1f)}));
    EXPECT_NEAR(burst.momentary, -23 - 6.02f, 0.1f);
    EXPECT_NEAR(burst.shortTerm, -23 - 14.77f, 0.1f);
    EXPECT_NEAR(burst.integrated, -23 - 6.02f, 0.1f);
    EXPECT_EQ(MeasureLoudness(stereo({Sine(0, 0, 1)})).integrated, -UNLIMITED);
}

// A drive bends a tone into overtones above what the sample rate holds: they must not fold back as tones of their own.
TEST_F(AudioTest, ADrivenToneFoldsNothingBack) {
    AddFile("sounds/Driven.json",
            R"({"loudness": -20, "layers": [{"pitch": 5100, "drive": 4, "seconds": 1, "decay": 0}]})");
    const std::vector<float>& samples = Content::Load<AudioClip>("sounds/Driven").Samples();
    const std::span<const float> steady = std::span(samples).subspan(SAMPLE_RATE / 4, SAMPLE_RATE / 4);
    const auto amplitude = [&](float hertz) {
        std::complex<double> sum;
        for (std::size_t i = 0; i < steady.size(); ++i) {
            sum += double{steady[i]} * std::polar(1.0, -2 * PI * hertz * static_cast<double>(i) / SAMPLE_RATE);
        }
        return std::abs(sum) * 2 / static_cast<double>(steady.size());
    };
    // Its fifth and seventh overtones, 25.5 and 35.7 kHz, would fold to 6.5 and 3.7 kHz.
    const double fundamental = amplitude(5100);
    EXPECT_LT(Decibels(static_cast<float>(amplitude(6500) / fundamental)), -50);
    EXPECT_LT(Decibels(static_cast<float>(amplitude(3700) / fundamental)), -50);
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

// The sound card asks for stretches of its own size, which need not fit the mixer's blocks; a voice that is stopped or
// gives way in the middle of one still fades over a whole block.
TEST_F(AudioTest, EveryFadeLastsABlockWhateverTheCardAsksFor) {
    output.Open(AudioOutput::Kind::Recording);
    constexpr float SHORTEST = 0.9f * 0.02f; // a fade of 20 ms, from 95 % to 5 %
    for (const std::size_t stretch : {1024, 224, 100, 533, 4096}) {
        SCOPED_TRACE(stretch);
        const Ref<AudioSource> hum = Hum(fmt::format("Stopped{}", stretch), 0, "{}", 1000);
        hum->Play();
        ListenBy(stretch, 0.17f);
        hum->Stop();
        EXPECT_GE(FadeSeconds(ListenBy(stretch, 0.1f)), SHORTEST);

        // It is the least important and the oldest of a full house of voices, all but it silent.
        const Ref<AudioSource> victim = Hum(fmt::format("Victim{}", stretch), 0, "{}", 1000);
        victim->Play();
        std::vector<Ref<AudioSource>> crowd;
        for (int voice = 0; voice < 31; ++voice) {
            crowd.push_back(Hum(fmt::format("Crowd{}_{}", stretch, voice), 1, R"({"muted": true})"));
            crowd.back()->Play();
        }
        ListenBy(stretch, 0.17f);
        crowd.push_back(Hum(fmt::format("Newcomer{}", stretch), 1, R"({"muted": true})"));
        crowd.back()->Play();
        EXPECT_GE(FadeSeconds(ListenBy(stretch, 0.1f)), SHORTEST);
        for (const Ref<AudioSource>& voice : crowd) voice->Stop();
        ListenBy(stretch, 0.1f);
    }
}

TEST_F(AudioTest, ALoopFadesInAndOut) {
    output.Open(AudioOutput::Kind::Recording);
    // It rings on past its one beat, so that it starts in the middle of its ringing.
    AddFile(
        "sounds/Loop.json",
        R"({"loudness": -9, "loop": true, "tempo": 60, "layers": [{"pitch": 200.25, "notes": ["x"], "seconds": 1.5, "decay": 0}]})");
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

} // namespace
} // namespace vx
