#include "drive/SoundLevels.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Loudness.h"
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

void NoteUses(const GameObject& root, Uses& uses) {
    for (const auto& leaf : root.GetComponentsInChildren<PlayAudioBGMBehaviourTreeNode>(Search::IncludeInactive)) {
        if (leaf->Clip()) uses[&*leaf->Clip()] = {true, PlayAudioBGMBehaviourTreeNode::VOLUME};
    }
    for (const auto& source : root.GetComponentsInChildren<SoundEffectSource>(Search::IncludeInactive)) {
        if (source->clip) uses[&*source->clip] = {false, source->volume};
    }
}

} // namespace

std::vector<SoundLevel> MeasureSoundLevels() {
    Content::LoadEverything();
    Uses uses;
    if (const auto& music = GetService<GameService>().DefaultMusic()) uses[&*music] = {true, GameService::MUSIC_VOLUME};
    for (const std::string& path : Content::List("templates")) NoteUses(Content::LoadTemplate(path), uses);
    for (const std::string& path : Content::List("scenes")) {
        NoteUses(*Content::BuildScene(std::string_view(path).substr(std::string_view("scenes/").size())).root, uses);
    }

    const AudioService& audio = GetService<AudioService>();
    std::vector<SoundLevel> levels;
    for (const std::string& path : Content::List("sounds")) {
        const AudioClip& clip = Content::Load<AudioClip>(path);
        const auto found = uses.find(&clip);
        const Use use = found == uses.end() ? Use{} : found->second;
        const MixerGroup& group = *(use.music ? audio.MusicGroup() : audio.EffectsGroup());
        levels.push_back({path, use.music, Loudness(clip.Samples()) + Decibels(use.volume * group.volume)});
    }
    return levels;
}

} // namespace vx::game
