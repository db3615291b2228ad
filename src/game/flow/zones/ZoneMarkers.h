#pragma once

#include "engine/scene/Component.h"

namespace vx {
class Collider;
} // namespace vx

namespace vx::game {

struct SpawnPose {
    Vec3 position;
    Quat rotation;
};

// Where players start in a zone: spread along the width of a flat collider, which only measures and never collides.
class PlayerSpawnPlaneController : public Component {
public:
    SpawnPose GetSpawnPositionAndRotation(int playerCount, int index) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Marks the collider of an enemy zone, whose filling brings out the enemies.
class SpawnEnemiesColliderController : public Component {};

// Marks the extent of a room with the collider on its object.
class RoomBoundsPlaneController : public Component {
public:
    const vx::Bounds& Bounds() const { return m_bounds; }
    Vec3 GetClosestPointOnBounds(Vec3 position) const { return m_bounds.ClosestPoint(position); }

private:
    void Awake() override;

    vx::Bounds m_bounds;
};

// Marks the floor of a room with the collider on its object.
class RoomFloorController : public Component {
public:
    Collider& BoundingVolume() const;
    vx::Bounds Bounds() const;
};

} // namespace vx::game
