#pragma once

// What a projectile expects of the components on its object.

#include "engine/base/Math.h"

namespace vx {
class Collider;
}

namespace vx::game {

class ActorController;
class GameService;
class ProjectileController;

// What becomes of a projectile at an impact, or at the end of its range.
enum class ProjectileAtDistance { IgnoreDistance, DestroyProjectile, StopProjectile };

// Attached and detached on every peer, and updated on the owner.
class IProjectileMovement {
public:
    virtual ~IProjectileMovement() = default;
    virtual void AttachProjectileMovement(Vec3 target, ProjectileController& projectile) = 0;
    virtual void UpdateProjectileMovement(ProjectileController& /*projectile*/) {}
    virtual void DetachProjectileMovement(ProjectileController& /*projectile*/) {}
};

class IProjectileLooking {
public:
    virtual ~IProjectileLooking() = default;
    virtual void UpdateProjectileLooking(ProjectileController& projectile) = 0;
};

// Called on every peer as the projectile detaches, however it ended.
class IProjectileDeath {
public:
    virtual ~IProjectileDeath() = default;
    virtual void OnProjectileDeath(GameService& gameService, ProjectileController& projectile) = 0;
};

class IProjectilePierce {
public:
    virtual ~IProjectilePierce() = default;
    virtual void OnPierce(ProjectileController& projectile, Collider& other) = 0;
};

class IProjectileRicochet {
public:
    virtual ~IProjectileRicochet() = default;
    virtual int Count() const = 0;
    virtual void SetCount(int count) = 0;
    // Whether it flies on to another victim.
    virtual bool OnRicochet(ProjectileController& projectile, ActorController& enemy, Collider& other) = 0;
};

class IProjectileWallBounce {
public:
    virtual ~IProjectileWallBounce() = default;
    virtual int HitsAllowed() const = 0;
    virtual void SetHitsAllowed(int hits) = 0;
    // Whether it flies on.
    virtual bool OnBounce() = 0;
};

} // namespace vx::game
