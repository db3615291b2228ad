#pragma once

#include "game/combat/projectiles/LiveProjectiles.h"
#include "game/combat/specials/SpecialMoveController.h"

namespace vx::game {

class GameService;
class ZoneService;

// A special move that makes projectiles. Those still out there go with it when it is detached.
class ProjectileSpecialController : public SpecialMoveController {
public:
    static void Describe(TypeBuilder<ProjectileSpecialController>& type);

    void DetachFromActor() override;

protected:
    virtual Ref<ActorController> TargetActor() const { return nullptr; }
    // Where the projectile appears.
    virtual Vec3 TargetPosition() const { return FrontAnchor().Position(); }

    GameObject& FrontAnchor() const;
    void EnableBehaviourTree();
    void Fire();

    ServiceRef<GameService> m_gameService;

private:
    std::string m_frontAnchorName = "Front";
    Ref<GameObject> m_specialMoveProjectilePrefab;
    Ref<Component> m_behaviourTree; // a script that goes with each use

    LiveProjectiles m_projectiles;
};

// Lays one mine.
class SpecialMineController : public ProjectileSpecialController {
public:
    bool IsInUse() const override { return false; }
    float TimeRemaining() const override { return 0; }
    void SetTimeRemaining(float) override {}

private:
    void OnUseSpecial() override;
};

// Fires ahead at once, and again at every interval that fits into its duration.
class SpecialWeaponController : public ProjectileSpecialController {
public:
    static void Describe(TypeBuilder<SpecialWeaponController>& type);

    bool IsInUse() const override { return m_firing.IsRunning(); }
    float TimeRemaining() const override { return m_timeRemaining; }
    void SetTimeRemaining(float seconds) override { m_timeRemaining = seconds; }
    void StopSpecial() override;

protected:
    virtual int MaxShots() const { return std::numeric_limits<int>::max(); }

private:
    void OnUseSpecial() override;
    Routine KeepFiring();

    float m_durationTime = 0;
    float m_rateOfFire = 1;

    float m_timeRemaining = 0;
    RoutineHandle m_firing;
};

// These two differ only in what their templates fire.
class SpecialGrenadeController : public SpecialWeaponController {};
class SpecialWeaponTargetController : public SpecialWeaponController {};

// Drops each strike on the nearest living enemy, or into the middle of the room when there is none.
class SpecialAirstrikeController : public SpecialWeaponController {
public:
    static void Describe(TypeBuilder<SpecialAirstrikeController>& type);

private:
    Ref<ActorController> TargetActor() const override;
    Vec3 TargetPosition() const override;
    int MaxShots() const override { return m_numTotalAirstrikes; }

    ServiceRef<ZoneService> m_zoneService;
    int m_numTotalAirstrikes = 1;
};

} // namespace vx::game
