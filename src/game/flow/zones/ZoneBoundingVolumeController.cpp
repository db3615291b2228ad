#include "game/flow/zones/ZoneBoundingVolumeController.h"

#include "engine/physics/Collider.h"
#include "game/actors/ActorController.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/zones/ZoneConnections.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"

namespace vx::game {

void ZoneBoundingVolumeController::Awake() {
    m_collider = GetComponent<vx::Collider>();
    m_zone = GetComponentInParent<ZoneController>();
}

void ZoneBoundingVolumeController::OnTriggerStay(vx::Collider& other) {
    const auto actor = other.GetComponent<ActorController>();
    if (!actor || !actor->IsAlive() || Contains(m_actors, actor)) return;
    const Bounds box = m_collider->WorldBounds();
    const Bounds body = other.WorldBounds();
    if (!box.Contains(body.min) || !box.Contains(body.max)) return;

    m_actors.push_back(actor);
    // An actor that is destroyed inside the box never reports an exit.
    actor->Destroyed.Add(this, &ZoneBoundingVolumeController::OnActorDestroyed);
    m_zone->ActorEntered(*actor);
    if (!actor->IsOwner()) OpenDoorFromCurrentZone();
    ActivateIfFilled();
}

// Each peer works its own doors, and over a bad link one may miss the moment that opened a door for the others.
// Where a team-mate has gone, it must be able to follow.
void ZoneBoundingVolumeController::OpenDoorFromCurrentZone() const {
    const Ref<ZoneController> current = m_zoneService->CurrentZone();
    if (!current || current == m_zone) return;
    for (const auto& door : m_zone->Connections()) {
        if (!door->IsOpen() && Contains(current->Connections(), door)) door->Activate();
    }
}

void ZoneBoundingVolumeController::OnTriggerExit(vx::Collider& other) {
    if (const auto actor = other.GetComponent<ActorController>()) Forget(*actor);
}

void ZoneBoundingVolumeController::Forget(ActorController& actor) {
    if (std::erase(m_actors, &actor) == 0) return;
    actor.Destroyed.RemoveAll(this);
    m_zone->ActorLeft(actor);
}

bool ZoneBoundingVolumeController::IsFilled() const {
    const Ref<IMatch> match = m_gameService->Match();
    // Without zones the match has been torn down, though its actors may still move.
    if (!match || m_zoneService->Zones().empty()) return false;
    // The actor of a player who has left may outlast its player by a moment.
    const auto playing = std::ranges::count_if(
        m_actors, [](const Ref<ActorController>& actor) { return !actor->Player() || !actor->Player()->GameOver(); });
    return playing > 0 && playing == match->ExpectedPlayerActorCount();
}

void ZoneBoundingVolumeController::ActivateIfFilled() {
    if (m_zone->Active() || !IsFilled()) return;

    const int team = m_actors.back()->TeamIndex();
    if (const Ref<ZoneController> left = m_zoneService->ActiveZone()) {
        m_zone->TeamExited(team, *left);
        left->DeactivateZone();
    }
    m_zone->ActivateZone();
    m_zone->TeamEntered(team, *m_zone);
}

} // namespace vx::game
