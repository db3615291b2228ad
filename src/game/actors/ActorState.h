#pragma once

#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

class ActorController;

// Connects the actor on its object to the network: passes on the entity's life cycle, and turns the events that are
// sent to the entity into calls of the actor, on the peers that each concerns.
class ActorState : public ReplicatedEventListener<IActorState> {
public:
    void OnEvent(const DamageEvent& event) override;
    void OnEvent(const HealEvent& event) override;
    void OnEvent(const InvincibilityEvent& event) override;
    void OnEvent(const LootEvent& event) override;
    void OnEvent(const ReplenishSpecialEvent& event) override;
    void OnEvent(const ModifierEvent& event) override;
    void OnEvent(const ConsumableModifierEvent& event) override;
    void OnEvent(const ActorStatusEffectEvent& event) override;
    void OnEvent(const ActorFloatingTextEvent& event) override;
    void OnEvent(const ActorAnimatorEvent& event) override;
    void OnEvent(const AiAlertEvent& event) override;
    void OnEvent(const ActorTeleportEvent& event) override;

private:
    void Awake() override;
    void Attached() override;
    void Detached() override;
    void SimulateOwner() override;

    Ref<ActorController> m_actor;
};

// For player characters, whose replicated state extends the actor's.
class PlayerActorState : public ActorState {};

} // namespace vx::game
