#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/combat/projectiles/ProjectileParts.h"

namespace vx::game {

// Flies the way that it was pointed, and may mark the spot that it is heading for.
class StraightProjectileMovement : public Component, public IProjectileMovement {
public:
    static void Describe(TypeBuilder<StraightProjectileMovement>& type);

    void AttachProjectileMovement(Vec3 target, ProjectileController& projectile) override;
    void UpdateProjectileMovement(ProjectileController& projectile) override;
    void DetachProjectileMovement(ProjectileController& projectile) override;

protected:
    virtual void Steer(ProjectileController& /*projectile*/) {}

    float m_speed = 10;

private:
    void PlaceIndicator(Vec3 direction);

    ServiceRef<GameService> m_gameService;
    Ref<GameObject> m_targetIndicatorPrefab;
    LayerMask m_targetIndicatorLayerMask;
    ProjectileAtDistance m_atDistance = ProjectileAtDistance::IgnoreDistance; // beyond the range
    float m_maximumRange = 256;

    Ref<GameObject> m_indicator;
    Vec3 m_lastPosition;
    float m_distance = 0;
};

// Heads for its target for as long as that lives, and then flies straight on.
class HomingProjectileMovement : public StraightProjectileMovement {
public:
    static void Describe(TypeBuilder<HomingProjectileMovement>& type);

private:
    void Steer(ProjectileController& projectile) override;

    bool m_usePredictedPosition = false;
};

// Is tossed up, and after a moment takes the arc that lands on the aim point.
class ParabolicProjectileMovement : public Component, public IProjectileMovement {
public:
    static void Describe(TypeBuilder<ParabolicProjectileMovement>& type);

    void AttachProjectileMovement(Vec3 target, ProjectileController& projectile) override;
    void DetachProjectileMovement(ProjectileController& projectile) override;

private:
    Routine Lob(Ref<ProjectileController> projectile, Vec3 target);

    ServiceRef<GameService> m_gameService;
    float m_time = 3;
    float m_thrustDelay = 0.5f;
    float m_startVelocityY = 25;
    Ref<GameObject> m_targetIndicatorPrefab; // lies under the aim point during the flight

    Ref<GameObject> m_indicator;
};

class ProjectileLookInDirectionMoved : public Component, public IProjectileLooking {
public:
    void UpdateProjectileLooking(ProjectileController& projectile) override;
};

class ProjectileAfterDistanceController : public Component {};

} // namespace vx::game
