#pragma once

// Triggers that are noticed on the owner of their entity alone, and fire their lists on every peer.

#include "engine/content/Asset.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/EventList.h"
#include "game/actors/teams/TeamModel.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

class GameService;

// A volume that counts actors, and fires once it has counted as many as their team has.
class ActorsTriggerController : public ReplicatedEventListener<ITransformState>, public ITriggerListener {
public:
    static void Describe(TypeBuilder<ActorsTriggerController>& type);

    void Trigger();

protected:
    void CountActor(const Collider& collider);
    void DiscountActor(const Collider& collider);

private:
    void OnDisable() override { m_actors.clear(); }
    void OnEvent(const ActorTriggerEvent&) override { m_trigger(); }
    Ref<ActorController> WatchedActor(const Collider& collider) const;

    ServiceRef<GameService> m_gameService;
    EventList<> m_trigger;
    int m_teamIndex = FRIENDLY_TEAM;
    ActorList m_actors;
};

// Fires when the whole team has entered.
class ActorsEnterTriggerController : public ActorsTriggerController {
public:
    static void Describe(TypeBuilder<ActorsEnterTriggerController>& type);

private:
    void OnTriggerEnter(Collider& other) override { CountActor(other); }
    void OnTriggerExit(Collider& other) override;

    bool m_removeOnTriggerLeave = false;
};

// Fires when the whole team has left.
class ActorsLeaveTriggerController : public ActorsTriggerController {
public:
    static void Describe(TypeBuilder<ActorsLeaveTriggerController>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { CountActor(other); }

    bool m_removeOnTriggerEnter = false;
};

// Fires once, the next time any team is wiped out after RegisterCallback.
class TeamKilledEventController : public ReplicatedEventListener<ITransformState> {
public:
    static void Describe(TypeBuilder<TeamKilledEventController>& type);

    void RegisterCallback();
    void UnregisterCallback();

private:
    void OnDisable() override { UnregisterCallback(); }
    void Detached() override { UnregisterCallback(); }
    void OnEvent(const ActorTriggerEvent&) override { m_event(); }
    void OnTeamDestroyed();

    ServiceRef<GameService> m_gameService;
    EventList<> m_event;
};

} // namespace vx::game
