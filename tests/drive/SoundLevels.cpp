/*
 * Lists the clips under "sounds" with the loudness they have in play. MeasureSoundLevels first
 * goes through templates and scenes to note who plays which clip at what volume, then measures
 * each clip and adds the volume of that use and of its mixer group. The two passes meet at the
 * clip's address, so Content has to give the same object for the same clip both times.
 */
#include "drive/SoundLevels.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "game/behaviour/scripts/StagingLeaves.h"
#include "game/core/audio/AudioService.h"
#include "game/core/audio/SoundSources.h"
#include "game/flow/GameService.h"

namespace vx::game {
namespace {

struct Use {
    bool music = false;
    float volume = 1;
};

using Uses = std::map<const AudioClip*, Use>;

constexpr float TREBLE = 8000;

void NoteUses(const GameObject& root, Uses& uses) {
    for (const auto& leaf : root.GetComponentsInChildren<PlayAudioBGMBehaviourTreeNode>(Search::IncludeInactive)) {
        // Assignment replaces an earlier note, so the last use found decides: a clip played at 0.5
        // in one template and at 0.8 in a later one is listed at 0.8.
        if (leaf->Clip()) uses[&*leaf->Clip()] = {true, PlayAudioBGMBehaviourTreeNode::VOLUME};
    }
    for (const auto& source : root.GetComponentsInChildren<SoundEffectSource>(Search::IncludeInactive)) {
        if (source->clip) uses[&*source->clip] = {false, source->volume};
    }
}

} // namespace

// Four sections of an eighth-order Butterworth high-pass, which drops 48 dB an octave under its corner.
float ShareAbove(std::span<const float> samples, float hertz) {
    // The corner as radians per sample; it has to stay below PI, which is half the sample rate.
    const double turn = 2 * PI * hertz / SAMPLE_RATE;
    std::vector<double> above(samples.begin(), samples.end());
    // One Q for each second-order section. The sections run one after another over the same
    // buffer, each filtering what the one before it left.
    for (const double q : {0.5098, 0.6013, 0.9000, 2.5629}) {
        const double alpha = std::sin(turn) / (2 * q), cosine = std::cos(turn), a0 = 1 + alpha;
        const double b0 = (1 + cosine) / 2 / a0, b1 = -(1 + cosine) / a0, a1 = -2 * cosine / a0, a2 = (1 - alpha) / a0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : above) {
            const double y = b0 * sample + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            // Shifts the history by one: x2 takes the old x1 while x1 takes the input. This has to
            // happen before `sample` is overwritten with the output.
            x2 = std::exchange(x1, sample);
            y2 = std::exchange(y1, y);
            sample = y;
        }
    }
    double all = 0, treble = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        all += double{samples[i]} * samples[i];
        treble += above[i] * above[i];
    }
    // Silence and an empty clip have no energy to divide by, and give 0.
    return all > 0 ? static_cast<float>(treble / all) : 0;
}

std::vector<SoundLevel> MeasureSoundLevels() {
    Content::LoadEverything();
    Uses uses;
    if (const auto& music = GetService<GameService>().DefaultMusic()) uses[&*music] = {true, GameService::MUSIC_VOLUME};
    for (const std::string& path : Content::List("templates")) NoteUses(Content::LoadTemplate(path), uses);
    for (const std::string& path : Content::List("scenes")) {
        // BuildScene gets the path without its "scenes/" prefix.
        NoteUses(*Content::BuildScene(std::string_view(path).substr(std::string_view("scenes/").size())).root, uses);
    }

    const AudioService& audio = GetService<AudioService>();
    std::vector<SoundLevel> levels;
    for (const std::string& path : Content::List("sounds")) {
        const AudioClip& clip = Content::Load<AudioClip>(path);
        const auto found = uses.find(&clip);
        // A clip that no one was found to play counts as an effect at full volume.
        const Use use = found == uses.end() ? Use{} : found->second;
        const MixerGroup& group = *(use.music ? audio.MusicGroup() : audio.EffectsGroup());
        Loudness loudness = MeasureLoudness(clip.Samples());
        const float played = Decibels(use.volume * group.volume);
        // Volumes multiply where decibels add, so one offset serves all three measures: half the
        // volume lowers each by about 6.
        for (float* measure : {&loudness.integrated, &loudness.shortTerm, &loudness.momentary}) *measure += played;
        // The treble share is a ratio of energies, so the volume does not enter into it.
        levels.push_back({path, use.music, loudness, ShareAbove(clip.Samples(), TREBLE)});
    }
    return levels;
}

} // namespace vx::game
