/*
 * Watches for a team crossing a volume or being wiped out, and sends a network event whose handler
 * runs the wired list. The enter and leave variants share one list of counted actors in their
 * base: one kind of contact adds to it, and the opposite kind can take away from it. Contacts are
 * filtered by WatchedActor before they touch that list.
 */
#include "game/flow/scripting/NetworkTriggers.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"
#include "game/flow/GameService.h"

namespace vx::game {

void ActorsTriggerController::Describe(TypeBuilder<ActorsTriggerController>& type) {
    type.Field("m_trigger", &ActorsTriggerController::m_trigger)
        .Field("m_teamIndex", &ActorsTriggerController::m_teamIndex)
        .Method("Trigger", &ActorsTriggerController::Trigger);
}

void ActorsTriggerController::Trigger() {
    // Clearing first means that the next firing by contact needs the whole team to be counted
    // afresh.
    m_actors.clear();
    Entity()->Send(ActorTriggerEvent{});
}

Ref<ActorController> ActorsTriggerController::WatchedActor(const Collider& collider) const {
    const auto actor = collider.GetComponent<ActorController>();
    // Fails for peers that do not own the entity, so their lists stay empty and they fire only on
    // the event.
    return IsOwner() && IsEnabled() && actor && actor->TeamIndex() == m_teamIndex ? actor : Ref<ActorController>();
}

void ActorsTriggerController::CountActor(const Collider& collider) {
    const auto actor = WatchedActor(collider);
    if (!actor) return;
    // The enter variant does not hear a leave, so a player who steps in twice would be counted twice, and with a
    // tally alone one player could fire a pair's volume: each actor counts once, and the whole team must be among them.
    AddUnique(m_actors, actor);
    const auto counted = [&](const auto& member) { return Contains(m_actors, member); };
    const ActorList& team = m_gameService->ActorsForTeam(m_teamIndex);
    // The empty check is needed because all_of is true for an empty team. With a team of A and B,
    // A entering twice leaves only A in the list and nothing fires; B entering completes it. The
    // test runs only on a counting contact, so a team that shrinks does not fire by itself.
    if (!team.empty() && std::ranges::all_of(team, counted)) Trigger();
}

void ActorsTriggerController::DiscountActor(const Collider& collider) {
    if (const auto actor = WatchedActor(collider)) std::erase(m_actors, actor);
}

void ActorsEnterTriggerController::Describe(TypeBuilder<ActorsEnterTriggerController>& type) {
    type.Base<ActorsTriggerController>().Field("m_removeOnTriggerLeave",
                                               &ActorsEnterTriggerController::m_removeOnTriggerLeave);
}

void ActorsEnterTriggerController::OnTriggerExit(Collider& other) {
    // Unless the flag is set, an actor stays counted after it steps out, so the team need not be
    // inside together.
    if (m_removeOnTriggerLeave) DiscountActor(other);
}

void ActorsLeaveTriggerController::Describe(TypeBuilder<ActorsLeaveTriggerController>& type) {
    type.Base<ActorsTriggerController>().Field("m_removeOnTriggerEnter",
                                               &ActorsLeaveTriggerController::m_removeOnTriggerEnter);
}

void ActorsLeaveTriggerController::OnTriggerEnter(Collider& other) {
    if (m_removeOnTriggerEnter) DiscountActor(other);
}

void TeamKilledEventController::Describe(TypeBuilder<TeamKilledEventController>& type) {
    type.Field("m_event", &TeamKilledEventController::m_event)
        .Method("RegisterCallback", &TeamKilledEventController::RegisterCallback)
        .Method("UnregisterCallback", &TeamKilledEventController::UnregisterCallback);
}

void TeamKilledEventController::RegisterCallback() {
    // Registering again while already waiting adds no second call.
    m_gameService->TeamKilled.AddUnique(this, &TeamKilledEventController::OnTeamDestroyed);
}

void TeamKilledEventController::UnregisterCallback() { m_gameService->TeamKilled.RemoveAll(this); }

void TeamKilledEventController::OnTeamDestroyed() {
    // Every peer that was waiting stops here, before the owner check, so the wait is used up
    // everywhere while only the owner sends.
    UnregisterCallback();
    if (IsOwner()) Entity()->Send(ActorTriggerEvent{});
}

} // namespace vx::game
