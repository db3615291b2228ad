#include "drive/SoundLevels.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Loudness.h"
#include "game/behaviour/scripts/StagingLeaves.h"
#include "game/core/audio/AudioService.h"
#include "game/core/audio/SoundSources.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/flow/GameService.h"
#include "support/GameTest.h"

namespace vx::game {
namespace {

class SoundTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static AudioService& Audio() { return GetService<AudioService>(); }

    static std::vector<Ref<AudioClip>> Effects() {
        std::vector<Ref<AudioClip>> effects;
        for (const std::string& path : Content::List("sounds")) {
            if (!path.starts_with("sounds/music")) effects.emplace_back(Content::Load<AudioClip>(path));
        }
        return effects;
    }

    // Every effect at once, each ten times a second (more often than any one weapon or actor plays it) and all at full
    // level as if beside the listener, over the boss's music, heard frame by frame. `standIn` may put another clip in
    // each one's place.
    std::vector<Vec2> Fight(const std::function<Ref<AudioClip>(AudioClip&)>& standIn) {
        constexpr int FRAMES_BETWEEN = 6, FIGHTING = 150, AFTER = 30;
        const std::vector<Ref<AudioClip>> effects = Effects();
        AudioOutput& output = World::Get<AudioOutput>();
        Audio().PlayBGM(standIn(Content::Load<AudioClip>("sounds/music/Boss")), PlayAudioBGMBehaviourTreeNode::VOLUME);
        std::vector<Vec2> heard;
        for (int frame = 0; frame < FIGHTING + AFTER; ++frame) {
            for (std::size_t i = 0; frame < FIGHTING && i < effects.size(); ++i) {
                if ((frame + static_cast<int>(i)) % FRAMES_BETWEEN == 0) Audio().PlayOneShot2D(standIn(*effects[i]));
            }
            if (frame == FIGHTING) Audio().StopBGM();
            StepFrames();
            const std::vector<Vec2> more = output.Record(static_cast<float>(Time::FIXED_STEP));
            heard.insert(heard.end(), more.begin(), more.end());
        }
        return heard;
    }
};

float Peak(std::span<const Vec2> samples) {
    float peak = 0;
    for (const Vec2& sample : samples) peak = std::max({peak, std::abs(sample.x), std::abs(sample.y)});
    return peak;
}

float PeakOf(const AudioClip& clip) {
    return std::ranges::max(clip.Samples(), {}, [](float sample) { return std::abs(sample); });
}

// A pure low tone as long, as loud at its peak (by `share`) and as important as the clip. Its start and end glide, and
// so do its many copies that start together.
AudioClip& ToneLike(const AudioClip& clip, float share) {
    const auto tone = [&](float loudness) -> AudioClip& {
        const float seconds = clip.Length();
        return dynamic_cast<AudioClip&>(Content::ParseAsset(fmt::format(
            R"({{"type": "AudioClip", "loudness": {}, "priority": {}, "loop": {}, "tempo": {},
                 "layers": [{{"pitch": 83, "notes": ["x"], "seconds": {}, "decay": 0, "attack": 0.02}}]}})",
            loudness, clip.Priority(), clip.Loops(), 60 / seconds, seconds)));
    };
    constexpr float TRIAL = -40;
    return tone(TRIAL + Decibels(share * std::abs(PeakOf(clip)) / std::abs(PeakOf(tone(TRIAL)))));
}

TEST_F(SoundTest, ALoudFightStaysUnderFullScale) {
    World::Get<AudioOutput>().Open(AudioOutput::Kind::Recording);
    const std::vector<Vec2> fight = Fight([](AudioClip& clip) { return Ref<AudioClip>(clip); });
    EXPECT_LE(Peak(fight), Limiter::CEILING);
    EXPECT_GT(Peak(fight), 0.5f);
}

TEST_F(SoundTest, NoVoiceOfALoudFightEndsInAStep) {
    World::Get<AudioOutput>().Open(AudioOutput::Kind::Recording);
    // Noise hides a click from any measure, so the same fight is heard again with a tone in place of each clip, a tenth
    // as loud so that the limiter leaves it alone. A tone bends smoothly from one sample to the next; a voice that
    // ends in a step breaks it.
    constexpr float SHARE = 0.1f;
    std::map<const AudioClip*, Ref<AudioClip>> tones;
    const std::vector<Vec2> tune = Fight([&](AudioClip& clip) {
        Ref<AudioClip>& tone = tones[&clip];
        if (!tone) tone = ToneLike(clip, SHARE);
        return tone;
    });
    ASSERT_LT(Peak(tune), 0.9f);
    float largestBreak = 0;
    for (std::size_t i = 2; i < tune.size(); ++i) {
        largestBreak = std::max(largestBreak, std::abs(tune[i].x - 2 * tune[i - 1].x + tune[i - 2].x));
    }
    EXPECT_LT(largestBreak, 0.01f * SHARE);
}

TEST_F(SoundTest, EverySourceInContentPlaysThroughTheEffectsGroup) {
    const auto check = [](const GameObject& root, std::string_view path) {
        for (const auto& source : root.GetComponentsInChildren<AudioSource>(Search::IncludeInactive)) {
            EXPECT_TRUE(source->As<SoundEffectSource>()) << path << ": " << source->Object().Name();
        }
    };
    for (const std::string& path : Content::List("templates")) check(Content::LoadTemplate(path), path);
    for (const std::string& path : Content::List("scenes")) check(*Content::BuildScene(path.substr(7)).root, path);

    const auto source = Spawn(R"({"SoundEffectSource": {"clip": "@sounds/impacts/Explosion", "group": {}}})")
                            .GetComponent<SoundEffectSource>();
    EXPECT_EQ(source->group, Audio().EffectsGroup());
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(SoundTest, SoundsAreBalancedByLoudness) {
    std::map<std::string, std::vector<float>> byKind;
    std::vector<float> tracks;
    float explosions = 0;
    for (const SoundLevel& level : MeasureSoundLevels()) {
        byKind[level.path.substr(0, level.path.rfind('/'))].push_back(level.loudness.momentary);
        if (level.music) tracks.push_back(level.loudness.integrated);
        if (level.path == "sounds/impacts/BigExplosion") explosions = level.loudness.momentary;
        // Only a hiss is mostly treble: a tone that is, is folding back.
        EXPECT_LT(level.trebleShare, 0.08f) << level.path;
    }
    const auto median = [](std::vector<float> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    // The boss's track, played at full volume, sits with the dungeons' tracks played at a quarter.
    EXPECT_LT(std::ranges::max(tracks) - std::ranges::min(tracks), 1);
    EXPECT_GT(median(byKind["sounds/impacts"]), median(byKind["sounds/weapons"]));
    for (const std::string kind : {"sounds/ui", "sounds/world"}) EXPECT_LT(std::ranges::max(byKind[kind]), explosions);
}

// Between fights the tune is all there is to hear, and it must carry the game.
TEST_F(SoundTest, EachTuneAloneIsHeardAtTheLoudnessOfAGame) {
    World::Get<AudioOutput>().Open(AudioOutput::Kind::Recording);
    for (const auto& [tune, volume] :
         {std::pair{"Yard", GameService::MUSIC_VOLUME}, {"Boss", PlayAudioBGMBehaviourTreeNode::VOLUME}}) {
        Audio().PlayBGM(Content::Load<AudioClip>(fmt::format("sounds/music/{}", tune)), volume);
        std::vector<Vec2> heard;
        for (int frame = 0; frame < 12 * 60; ++frame) {
            StepFrames();
            const std::vector<Vec2> more = World::Get<AudioOutput>().Record(static_cast<float>(Time::FIXED_STEP));
            heard.insert(heard.end(), more.begin(), more.end());
        }
        const Loudness loudness = MeasureLoudness(std::span(heard).subspan(SAMPLE_RATE));
        EXPECT_GT(loudness.integrated, -24) << tune;
        EXPECT_LT(loudness.integrated, -20) << tune;
    }
}

TEST_F(SoundTest, TheMusicControllerLeavesTheMusicAlone) {
    AudioClip& tune = Content::Load<AudioClip>("sounds/music/Yard");
    Audio().PlayBGM(tune, 0.25f);
    const auto controller = Spawn(R"({"MusicController": {}})").GetComponent<MusicController>();
    StepSeconds(0.5);
    EXPECT_EQ(&controller->Audio(), &Audio());
    EXPECT_EQ(&controller->Profiles(), &GetService<PlayerProfileService>());
    const auto music = FindComponents<MusicAudioController>();
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(music.front()->IsAudioPlaying(tune));
}

} // namespace
} // namespace vx::game
