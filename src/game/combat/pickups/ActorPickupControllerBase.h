#pragma once

#include "engine/content/Asset.h"
#include "game/flow/scripting/IKey.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

class ActorColliderTrigger;
class ActorController;
class GameService;
class MessageService;

struct ActorPickupTakenMessage {
    Ref<ActorController> actor;
    Ref<IKey> key;
};

struct ActorPickupDroppedMessage {
    Ref<IKey> key;
};

// A networked thing that lies in a room until an actor takes it, and then hangs from that actor.
class ActorPickupControllerBase : public ReplicatedEventListener<IPickupState>, public IKey {
public:
    static void Describe(TypeBuilder<ActorPickupControllerBase>& type);

    const std::string& Key() const override { return m_key; }
    void UseKey() override;
    // Whether an actor that already carries something can take it.
    virtual bool IsStackable() const { return true; }

protected:
    void Attached() override;
    void Detached() override;

    // On every peer: the actor now has it.
    virtual void Pickup(ActorController& actor);
    virtual void OnTriggeredEnter() = 0;
    // The held actor has died or left the game.
    virtual void OnKilled(ActorController& actor, DestroyActorReason reason) = 0;

    // The actor that is taking or carrying it. Releasing it also lets it shoot again.
    Ref<ActorController> Actor() const { return m_actor; }
    void Hold(ActorController& actor);
    void Release();

    void SetTriggerEnabled(bool enabled);
    bool IsTriggerEnabled() const;
    void ShowParticleEffect(); // a networked one only from the pickup's owner

    ServiceRef<GameService> m_gameService;
    ServiceRef<MessageService> m_messageService;
    Ref<ActorColliderTrigger> m_trigger;
    std::string m_attachmentName = "Pickup";

private:
    Ref<GameObject> m_particleEffect;
    std::string m_key;

    Ref<ActorController> m_actor;
};

} // namespace vx::game
