#pragma once

// The small components that rooms are scripted with. Each acts on every peer by itself.

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"
#include "game/actors/teams/TeamModel.h"
#include "game/flow/scripting/ITrigger.h"

namespace vx::game {

// Fires its list when told to.
class LocalTriggerController : public Component, public ITrigger {
public:
    static void Describe(TypeBuilder<LocalTriggerController>& type);

    EventList<>& TriggerEvent() override { return m_triggered; }
    void Trigger() override { m_triggered(); }

private:
    EventList<> m_triggered;
};

// Fires its list when anything enters its volume.
class ColliderTrigger : public LocalTriggerController, public ITriggerListener {
public:
    // What entered last.
    const Ref<vx::Collider>& Collider() const { return m_collider; }

protected:
    void OnTriggerEnter(vx::Collider& other) override;

private:
    Ref<vx::Collider> m_collider;
};

// Fires its list when an actor of a team enters its volume.
class ActorColliderTrigger : public ColliderTrigger {
public:
    static void Describe(TypeBuilder<ActorColliderTrigger>& type);

    // The one that entered, stayed or left last.
    const Ref<ActorController>& Actor() const { return m_actor; }

    Multicast<vx::Collider&> TriggerStay;
    Multicast<vx::Collider&> TriggerExit;

private:
    void OnTriggerEnter(vx::Collider& other) override;
    void OnTriggerStay(vx::Collider& other) override;
    void OnTriggerExit(vx::Collider& other) override;
    bool IsActorTriggered(const vx::Collider& other);

    int m_teamId = NEUTRAL_TEAM;
    Ref<ActorController> m_actor;
};

// Fires its list some seconds after each call.
class TimerTrigger : public LocalTriggerController {
public:
    static void Describe(TypeBuilder<TimerTrigger>& type);

    void Trigger() override;

private:
    float m_delay = 0;
};

// Has a list each for an actor of a team entering its volume, staying and leaving.
class TriggerController : public Component, public ITriggerListener {
public:
    static void Describe(TypeBuilder<TriggerController>& type);

private:
    void OnTriggerEnter(Collider& other) override { Fire(m_triggerEnterEvent, other); }
    void OnTriggerStay(Collider& other) override { Fire(m_triggerStayEvent, other); }
    void OnTriggerExit(Collider& other) override { Fire(m_triggerExitEvent, other); }
    void Fire(const EventList<>& list, const Collider& other) const;

    int m_team = NEUTRAL_TEAM;
    EventList<> m_triggerEnterEvent, m_triggerStayEvent, m_triggerExitEvent;
};

// Passes a button's press on to a list.
class TriggerSwitchController : public Component {
public:
    static void Describe(TypeBuilder<TriggerSwitchController>& type);

    void Trigger() { m_trigger(); }

private:
    EventList<> m_trigger;
};

// Removes the actors of this peer that enter its volume.
class ActorDestroyTriggerController : public Component, public ITriggerListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

// The actor that a collider belongs to, if it is on that team. NEUTRAL_TEAM stands for any.
Ref<ActorController> ActorOfTeam(const Collider& collider, int team);

} // namespace vx::game
