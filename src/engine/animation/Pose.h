#pragma once

#include "engine/animation/AnimationClip.h"

namespace vx {

// The properties that an animator's clips have touched. What the present clip leaves alone goes back to rest.
class Pose {
public:
    // The next clip fades in from the values as they are now.
    void BeginBlend();
    // `weight` runs from 0, the values at BeginBlend, to 1, the clip alone.
    void Show(GameObject& root, const AnimationClip* clip, float time, float weight);

private:
    struct Channel {
        Ref<GameObject> object;
        PropertyPath path;
        AnimatedProperty property;
        Vec4 shown, blendFrom, wanted;
        bool driven = false;
    };
    static constexpr int NO_CHANNEL = -1;

    const std::vector<int>& ChannelsOf(GameObject& root, const AnimationClip& clip);
    int Bind(GameObject& root, const AnimationClip::Track& track);

    std::vector<Channel> m_channels;
    std::unordered_map<const AnimationClip*, std::vector<int>> m_channelsOfTracks;
};

} // namespace vx
