#pragma once

#include "engine/replication/NetworkEntity.h"
#include "game/network/EntityStates.h"
#include "game/network/NetworkEvents.h"
#include "game/network/ProtocolTokens.h"

namespace vx::game {

// One handler for each network event. A listener overrides those it cares for.
class INetworkEventListener {
public:
    virtual ~INetworkEventListener() = default;

    virtual void OnEvent(const DamageEvent&) {}
    virtual void OnEvent(const ActorFloatingTextEvent&) {}
    virtual void OnEvent(const ConsumableModifierEvent&) {}
    virtual void OnEvent(const ActorAnimatorEvent&) {}
    virtual void OnEvent(const ActorStatusEffectEvent&) {}
    virtual void OnEvent(const PickupEvent&) {}
    virtual void OnEvent(const PickupDropEvent&) {}
    virtual void OnEvent(const ActorTriggerEvent&) {}
    virtual void OnEvent(const StartMatchEvent&) {}
    virtual void OnEvent(const ModifierEvent&) {}
    virtual void OnEvent(const AiAlertEvent&) {}
    virtual void OnEvent(const ActorTeleportEvent&) {}
    virtual void OnEvent(const LootEvent&) {}
    virtual void OnEvent(const EndMatchEvent&) {}
    virtual void OnEvent(const InvincibilityEvent&) {}
    virtual void OnEvent(const HealEvent&) {}
    virtual void OnEvent(const ReplenishSpecialEvent&) {}
};

// The base of components that sit on an entity and hear the events sent to it, also while they are disabled. S only
// gives State() its type: it plays no part in which events arrive.
template <class S> class ReplicatedEventListener : public ReplicatedBehaviour<S>, public INetworkEventListener {};

} // namespace vx::game
