#include "game/core/audio/AudioClipBucket.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Random.h"

namespace vx::game {
namespace {

// Sounds draw from a sequence of their own, so that adding one or switching them off never changes a seeded run.
struct SoundChoices : System {
    RandomSequence sequence;
};

} // namespace

Ref<AudioClip> AudioClipBucket::RandomItem() const {
    return PickWeighted(m_elements, World::Get<SoundChoices>().sequence.Value());
}

} // namespace vx::game

namespace vx {

void Codec<game::AudioClipBucket>::Read(game::AudioClipBucket& bucket, const Node& node, Reader& reader) {
    bucket.m_elements.clear();
    for (const Node& row : node.IsList() ? node.Items() : std::vector{node}) {
        bucket.m_elements.push_back(ReadValue<game::Weighted<Ref<AudioClip>>>(row, reader));
    }
}

} // namespace vx
