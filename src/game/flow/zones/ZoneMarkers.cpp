/*
 * Turns colliders placed in a zone into spawn poses and room extents.
 */
#include "game/flow/zones/ZoneMarkers.h"

#include "engine/base/Describe.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"

namespace vx::game {
namespace {

constexpr float SPAWN_SNAP_DISTANCE = 4;

} // namespace

void PlayerSpawnPlaneController::OnEnable() { GetComponent<Collider>()->SetEnabled(false); }

void PlayerSpawnPlaneController::OnDisable() { GetComponent<Collider>()->SetEnabled(true); }

SpawnPose PlayerSpawnPlaneController::GetSpawnPositionAndRotation(int playerCount, int index) const {
    Vec3 point = Object().Position();
    if (playerCount > 1) {
        const float width = GetComponent<Collider>()->WorldBounds().Size().x;
        // With 4 players and a width of 8, indices 0 to 3 land at -4, -2, 0 and 2 from the centre.
        // A single player starts at the centre.
        point += Object().Right() * width * (static_cast<float>(index) / static_cast<float>(playerCount) - 0.5f);
    }
    const NavFilter filter{.agentType = navigation::FindAgentType("Humanoid").value_or(0)};
    // If the navigation mesh has no point within 4 units, the unsnapped point is used.
    return {navigation::NearestPoint(point, SPAWN_SNAP_DISTANCE, filter).value_or(point), Object().Rotation()};
}

// Measured once, so later moves of the collider do not show; RoomFloorController measures at every
// call.
void RoomBoundsPlaneController::Awake() { m_bounds = GetComponent<Collider>()->WorldBounds(); }

Collider& RoomFloorController::BoundingVolume() const { return *GetComponent<Collider>(); }

Bounds RoomFloorController::Bounds() const { return BoundingVolume().WorldBounds(); }

} // namespace vx::game
