#pragma once

#include "game/core/blocks/WeightedBucket.h"

namespace vx {
class AudioClip;
}

namespace vx::game {

// Clips to pick from at random. In content: one clip, or a list of weighted rows.
struct AudioClipBucket {
    bool IsEmpty() const { return m_elements.empty(); }
    // Empty when no clip has a chance.
    Ref<AudioClip> RandomItem() const;

    std::vector<Weighted<Ref<AudioClip>>> m_elements;
};

} // namespace vx::game

template <> struct vx::Codec<vx::game::AudioClipBucket> {
    static void Read(game::AudioClipBucket& bucket, const Node& node, Reader& reader);
};
