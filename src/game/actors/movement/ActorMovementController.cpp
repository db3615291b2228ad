#include "game/actors/movement/ActorMovementController.h"

#include "engine/base/Describe.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/actors/movement/NavigationService.h"

namespace vx::game {

constexpr float ROTATION_SPEED = 15;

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

Vec3 ActorMovementController::GetRandomMovablePositionInRoom(Vec3 position, float minimumRadius, float maximumRadius) {
    return m_navigationService->GetRandomPosition(position, minimumRadius, maximumRadius, m_filter)
        .value_or(Object().Position());
}

void ActorMovementController::TurnToward(Vec3 direction) {
    direction = Normalized(direction);
    if (direction == Vec3()) return;
    Object().SetRotation(Lerp(Object().Rotation(), LookRotation(direction), Time::Delta() * ROTATION_SPEED));
}

} // namespace vx::game
