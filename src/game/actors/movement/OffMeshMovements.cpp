/*
 * Moves actors by jump, flight or teleport, each as a routine that advances once per frame.
 * StartMovement launches the routine only with an actor attached and none running, and IsMoving
 * reads its handle. Detaching stops the routine before it clears the actor, so a running routine
 * can rely on m_actor. The jump leaves the motion to physics, while the other two set the position
 * themselves.
 */
#include "game/actors/movement/OffMeshMovements.h"

#include "engine/base/Describe.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/actors/ActorController.h"
#include "game/actors/movement/Ballistics.h"
#include "game/actors/movement/NavigationService.h"
#include "game/core/pools/LocalPrefabPool.h"
#include "game/core/ui/UserInterfaceService.h"

namespace vx::game {

constexpr float LANDING_REACH = 2;
constexpr float MIN_TELEPORT_RADIUS = 5;
constexpr float MAX_TELEPORT_RADIUS = 10;

void JumpingActorMovementController::Describe(TypeBuilder<JumpingActorMovementController>& type) {
    type.Base<ActorMovementController>()
        .Field("m_landingIndicatorPrefab", &JumpingActorMovementController::m_landingIndicatorPrefab)
        .Field("m_jumpTime", &JumpingActorMovementController::m_jumpTime)
        .Field("m_jumpSpeed", &JumpingActorMovementController::m_jumpSpeed)
        .Field("m_thrustDelay", &JumpingActorMovementController::m_thrustDelay);
}

void JumpingActorMovementController::AttachActorMovement(ActorController& actor) {
    ActorMovementController::AttachActorMovement(actor);
    // StartMovement without a destination then jumps on the spot.
    m_destination = Object().Position();
    if (!m_landingIndicatorPrefab) return;
    m_jumpingIndicator = m_userInterfaceService->PrefabPool().Instantiate(*m_landingIndicatorPrefab, nullptr);
    m_jumpingIndicator->SetActive(false);
}

void JumpingActorMovementController::DetachActorMovement() {
    // Stops a running jump, which still needs the actor and the marker, so the marker goes back to
    // its pool only afterwards.
    ActorMovementController::DetachActorMovement();
    if (const auto indicator = std::exchange(m_jumpingIndicator, nullptr)) {
        m_userInterfaceService->PrefabPool().Destroy(*indicator);
    }
}

Vec3 JumpingActorMovementController::Velocity() const { return GetComponent<RigidBody>()->Velocity(); }

void JumpingActorMovementController::SetDestination(Vec3 destination) {
    // Without mesh within reach the destination is taken as given. A running jump reads this field
    // every frame and so changes course.
    m_destination = m_navigationService->GetNearestPosition(destination, LANDING_REACH, m_filter);
    StartMovement();
}

void JumpingActorMovementController::StartMovement() {
    if (!m_actor) return;
    if (m_jumpingIndicator) {
        m_jumpingIndicator->SetPosition(m_destination);
        m_jumpingIndicator->SetActive(true);
    }
    // During a jump only the marker moves; a second routine would fight over the body's velocity.
    if (!IsMoving()) m_jump = StartRoutine(Jump());
}

void JumpingActorMovementController::StopMovement() {
    if (!IsMoving()) return;
    m_jump.Stop();
    m_actor->SetEnablePhysics(false);
    // A jump that is cut short must not leave it hanging in the air.
    Object().SetPosition(Flat(Object().Position()) + UP * m_destination.y);
    if (m_jumpingIndicator) m_jumpingIndicator->SetActive(false);
}

// Rises for m_thrustDelay, then steers for m_jumpTime: 0.15 + 0.9 = 1.05 seconds by default.
Routine JumpingActorMovementController::Jump() {
    const auto body = GetComponent<RigidBody>();
    m_actor->SetEnablePhysics(true);
    body->AddVelocity(UP * m_jumpSpeed);
    co_await Seconds(m_thrustDelay);
    for (float left = m_jumpTime; left > 0; left -= Time::Delta()) {
        // Aiming for less than a step ahead would overshoot.
        const float seconds = std::max(left, static_cast<float>(Time::FIXED_STEP));
        // Recomputed each frame from the time left, which corrects drift and follows a new
        // destination. For 9 ahead on the level, 0.9 seconds left and a gravity of 10, this gives
        // 10 forward and 4.5 up.
        body->SetVelocity(LaunchVelocity(m_destination - Object().Position(), seconds));
        co_await EndOfFrame();
    }
    // Removes what error the last step left, before StopMovement switches physics off and hides
    // the marker.
    Object().SetPosition(m_destination);
    StopMovement();
}

Vec3 FlyingActorMovementController::Velocity() const {
    if (!IsMoving()) return {};
    return Normalized(m_destination - Object().Position()) * m_actor->ActorDataModifier().Speed();
}

void FlyingActorMovementController::SetDestination(Vec3 destination) {
    m_destination = destination;
    StartMovement();
}

void FlyingActorMovementController::StartMovement() {
    if (m_actor && !IsMoving()) m_flight = StartRoutine(Fly());
}

void FlyingActorMovementController::Move(Vec3 offset) {
    // A zero offset would make the current position the destination and so end a flight under way.
    if (offset != Vec3()) ActorMovementController::Move(offset);
}

Routine FlyingActorMovementController::Fly() {
    // The exact comparison does end, because MoveTowards returns the destination itself once it is
    // within a step. Destination and speed are read anew each frame, so both may change in flight.
    while (Object().Position() != m_destination) {
        const float step = Time::Delta() * m_actor->ActorDataModifier().Speed();
        TurnToward(m_destination - Object().Position());
        Object().SetPosition(MoveTowards(Object().Position(), m_destination, step));
        co_await EndOfFrame();
    }
}

void TeleportActorMovementController::Describe(TypeBuilder<TeleportActorMovementController>& type) {
    type.Base<ActorMovementController>()
        .Field("m_moveTime", &TeleportActorMovementController::m_moveTime)
        .Field("m_teleportTime", &TeleportActorMovementController::m_teleportTime);
}

void TeleportActorMovementController::StartMovement() {
    if (m_actor && !IsMoving()) m_teleport = StartRoutine(Teleport());
}

void TeleportActorMovementController::StopMovement() {
    if (!IsMoving()) return;
    m_teleport.Stop();
    // Under the floor nobody could finish it off, and its room would never open.
    Object().SetPosition(m_surfacePosition);
}

Routine TeleportActorMovementController::Teleport() {
    // Twice the actor's height: one that is 2 tall sinks by 4.
    const Vec3 depth = UP * (2 * m_actor->Bounds().Size().y);
    m_surfacePosition = Object().Position();
    co_await Glide(m_surfacePosition, m_surfacePosition - depth);

    // Searches from the point on the surface, since the object itself is now below the floor. If
    // no place is found, this returns the same point and the actor rises where it sank.
    const Vec3 place = GetRandomMovablePositionInRoom(m_surfacePosition, MIN_TELEPORT_RADIUS, MAX_TELEPORT_RADIUS);
    // Keeps the old height, and updates the field before the wait so that StopMovement brings the
    // actor up at the new place.
    m_surfacePosition = Flat(place) + UP * m_surfacePosition.y;
    Object().SetPosition(m_surfacePosition - depth);
    co_await Seconds(m_moveTime);
    co_await Glide(m_surfacePosition - depth, m_surfacePosition);
}

Routine TeleportActorMovementController::Glide(Vec3 from, Vec3 to) {
    // With a time of zero the loop is skipped, and with it the division.
    for (float elapsed = 0; elapsed < m_teleportTime; elapsed += Time::Delta()) {
        Object().SetPosition(Lerp(from, to, elapsed / m_teleportTime));
        co_await EndOfFrame();
    }
    // The last frame of the loop falls short of the end.
    Object().SetPosition(to);
}

} // namespace vx::game
