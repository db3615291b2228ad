#pragma once

#include "game/network/ReplicatedEventListener.h"

namespace vx {
class Renderable;
}

namespace vx::game {

// A mark on the ground with the size and colour of its attach token. It fades over its lifetime, if it has one.
class DecalController : public ReplicatedBehaviour<ITransformState> {
public:
    static void Describe(TypeBuilder<DecalController>& type);

private:
    void Attached() override;
    void Update() override;

    Ref<Renderable> m_renderer;

    float m_lifeTime = 0;
    float m_remaining = 0;
};

} // namespace vx::game
