#include "game/actors/movement/ActorMovementController.h"

#include "engine/base/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/actors/movement/NavigationService.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"

namespace vx::game {

constexpr float ROTATION_SPEED = 15;
constexpr int MAX_PLACES_TRIED = 12;

void ActorMovementController::Describe(TypeBuilder<ActorMovementController>& type) {
    type.Method("StartMovement", &ActorMovementController::StartMovement)
        .Method("StopMovement", &ActorMovementController::StopMovement);
}

void ActorMovementController::AttachActorMovement(ActorController& actor) {
    m_actor = actor;
    m_filter = m_navigationService->WalkableFilter(NavigationService::ENEMY_AGENT_TYPE);
}

void ActorMovementController::DetachActorMovement() {
    StopMovement();
    m_actor = nullptr;
}

// The mesh spans the whole dungeon. An enemy that hopped or burrowed out of its room would keep the doors shut for
// good. The zones go first at the end of a run, while a host lingers for its guests and a burrow under way still asks:
// with no room left, it stays where it is.
Vec3 ActorMovementController::GetRandomMovablePositionInRoom(Vec3 position, float minimumRadius, float maximumRadius) {
    const Ref<ZoneController>& zone = GetService<ZoneService>().CurrentZone();
    if (!zone) return position;
    const Bounds room = zone->BoundingVolume().Collider().WorldBounds();
    for (int attempt = 0; attempt < MAX_PLACES_TRIED; ++attempt) {
        const auto place = m_navigationService->GetRandomPosition(position, minimumRadius, maximumRadius, m_filter);
        if (place && room.Contains(*place) && navigation::FindPath(position, *place, m_filter).IsComplete())
            return *place;
    }
    return position;
}

void ActorMovementController::TurnToward(Vec3 direction) {
    direction = Normalized(direction);
    if (direction == Vec3()) return;
    Object().SetRotation(Lerp(Object().Rotation(), LookRotation(direction), Time::Delta() * ROTATION_SPEED));
}

} // namespace vx::game
