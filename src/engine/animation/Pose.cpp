/*
 * Poses an object's animated properties from one clip at a time, fading from the values shown when
 * the blend began. Show resets each channel to rest, lays the clip's tracks over that, then mixes
 * and writes the result. Channels are bound when a clip is first shown, shared by clips that
 * animate the same property, and never removed, so the cached indices stay valid.
 */
#include "engine/animation/Pose.h"

#include "engine/base/Collections.h"
#include "engine/scene/GameObject.h"

namespace vx {

void Pose::BeginBlend() {
    for (Channel& channel : m_channels) channel.blendFrom = channel.shown;
}

void Pose::Show(GameObject& root, const AnimationClip* clip, float time, float weight) {
    for (Channel& channel : m_channels) {
        channel.wanted = channel.property.Rest();
        channel.driven = false;
    }
    if (clip) {
        // Binding may grow m_channels, so references into it are taken only after this call.
        const std::vector<int>& channels = ChannelsOf(root, *clip);
        for (int i = 0; i < Count(channels); ++i) {
            if (channels[i] == NO_CHANNEL) continue;
            Channel& channel = m_channels[channels[i]];
            channel.wanted = clip->tracks[i].property.Overlay(channel.wanted, clip->tracks[i].Evaluate(time));
            channel.driven = true;
        }
    }
    for (Channel& channel : m_channels) {
        // From 2 towards 10, a weight of 0.25 gives 4.
        const Vec4 value = weight < 1 ? glm::mix(channel.blendFrom, channel.wanted, weight) : channel.wanted;
        // A property at rest is left to whoever else sets it.
        if (std::exchange(channel.shown, value) != value || channel.driven) channel.property.Set(value);
    }
}

const std::vector<int>& Pose::ChannelsOf(GameObject& root, const AnimationClip& clip) {
    // Slots start as NO_CHANNEL, so Show skips a track whose object is not found, and later calls
    // do not look for it again.
    const auto [entry, isNew] = m_channelsOfTracks.try_emplace(&clip, clip.tracks.size(), NO_CHANNEL);
    for (int i = 0; isNew && i < Count(clip.tracks); ++i) {
        Guarded(root, [&, &channels = entry->second] { channels[i] = Bind(root, clip.tracks[i]); });
    }
    return entry->second;
}

int Pose::Bind(GameObject& root, const AnimationClip::Track& track) {
    const Ref<GameObject> object = track.object.empty() ? Ref(root) : root.Find(track.object);
    if (!object) return NO_CHANNEL;
    const auto known = std::ranges::find_if(m_channels, [&](const Channel& channel) {
        return channel.object == object && channel.path.name == track.property.name &&
               channel.path.component == track.property.component;
    });
    if (known != m_channels.end()) return static_cast<int>(known - m_channels.begin());
    const AnimatedProperty property(*object, track.property);
    m_channels.push_back({object, track.property, property, property.Rest(), property.Rest(), property.Rest()});
    return Count(m_channels) - 1;
}

} // namespace vx
