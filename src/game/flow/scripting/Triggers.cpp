/*
 * Turns collider contacts and delays into calls of wired lists. Contacts pass a team filter,
 * ActorOfTeam, before they reach the lists, except in the plain ColliderTrigger, which takes any
 * collider, and in the destroying volume, which takes any actor. The actor variant builds on the
 * collider one and also remembers whom it last accepted.
 */
#include "game/flow/scripting/Triggers.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"
#include "game/network/ProtocolTokens.h"

namespace vx::game {

Ref<ActorController> ActorOfTeam(const Collider& collider, int team) {
    const auto actor = collider.GetComponent<ActorController>();
    // NEUTRAL_TEAM works as a wildcard here: it accepts an actor of any team.
    return actor && (team == NEUTRAL_TEAM || actor->TeamIndex() == team) ? actor : Ref<ActorController>();
}

void LocalTriggerController::Describe(TypeBuilder<LocalTriggerController>& type) {
    type.Field("m_triggered", &LocalTriggerController::m_triggered).Method("Trigger", &LocalTriggerController::Trigger);
}

void ColliderTrigger::OnTriggerEnter(vx::Collider& other) {
    // Stored before the list fires, because listeners such as KeyColliderTrigger read the visitor
    // back from the trigger.
    m_collider = other;
    Trigger();
}

void ActorColliderTrigger::Describe(TypeBuilder<ActorColliderTrigger>& type) {
    type.Base<ColliderTrigger>().Field("m_teamId", &ActorColliderTrigger::m_teamId);
}

bool ActorColliderTrigger::IsActorTriggered(const vx::Collider& other) {
    const auto actor = ActorOfTeam(other, m_teamId);
    // A visitor that does not match leaves the last accepted actor in place, and stays and exits
    // update it just as entries do.
    if (actor) m_actor = actor;
    return actor;
}

void ActorColliderTrigger::OnTriggerEnter(vx::Collider& other) {
    if (IsActorTriggered(other)) ColliderTrigger::OnTriggerEnter(other);
}

void ActorColliderTrigger::OnTriggerStay(vx::Collider& other) {
    if (IsActorTriggered(other)) TriggerStay(other);
}

void ActorColliderTrigger::OnTriggerExit(vx::Collider& other) {
    if (IsActorTriggered(other)) TriggerExit(other);
}

void TimerTrigger::Describe(TypeBuilder<TimerTrigger>& type) {
    type.Base<LocalTriggerController>().Field("m_delay", &TimerTrigger::m_delay);
}

void TimerTrigger::Trigger() {
    // The base call has to be qualified: a plain Trigger() would come back here and start another
    // delay instead of firing.
    After(m_delay, [this] { LocalTriggerController::Trigger(); });
}

void TriggerController::Describe(TypeBuilder<TriggerController>& type) {
    type.Field("m_team", &TriggerController::m_team)
        .Field("m_triggerEnterEvent", &TriggerController::m_triggerEnterEvent)
        .Field("m_triggerStayEvent", &TriggerController::m_triggerStayEvent)
        .Field("m_triggerExitEvent", &TriggerController::m_triggerExitEvent);
}

void TriggerController::Fire(const EventList<>& list, const Collider& other) const {
    if (ActorOfTeam(other, m_team)) list();
}

void TriggerSwitchController::Describe(TypeBuilder<TriggerSwitchController>& type) {
    type.Field("m_trigger", &TriggerSwitchController::m_trigger).Method("Trigger", &TriggerSwitchController::Trigger);
}

void ActorDestroyTriggerController::OnTriggerEnter(Collider& other) {
    // The reason is not Killed, so RunRewards gives no loot, experience or streak for actors
    // removed this way.
    if (const auto actor = other.GetComponent<ActorController>()) actor->DestroyActor(DestroyActorReason::EndOfRoom);
}

} // namespace vx::game
