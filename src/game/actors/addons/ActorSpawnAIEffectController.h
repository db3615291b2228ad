#pragma once

#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"

namespace vx::game {

// Makes an enemy wobble as it appears.
class ActorSpawnAIEffectController : public Component, public IActorAttachable {
public:
    void AttachToActor(ActorController& actor) override;
    void DetachFromActor() override;

private:
    Ref<GameObject> m_body;
    Vec3 m_scale; // before the effect
};

} // namespace vx::game
