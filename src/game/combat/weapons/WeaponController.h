#pragma once

#include "game/combat/projectiles/LiveProjectiles.h"
#include "game/combat/weapons/WeaponControllerBase.h"

namespace vx::game {

class ProjectileAnchorController;

// A weapon whose damage, size and reach are those of its projectile's template.
class ProjectileWeaponBase : public WeaponControllerBase {
public:
    static void Describe(TypeBuilder<ProjectileWeaponBase>& type);

    Ref<vx::Collider> Collider() const override;
    float Damage() const override;
    bool CanHit(ActorController& target) const override;

    void Attach(ActorController& actor) override;
    void Detach() override;

protected:
    Ref<GameObject> m_projectilePrefab;
    LiveProjectiles m_projectiles;

private:
    bool m_destroyProjectilesOnMovement = false;
};

// Shoots a pattern from its anchors. The front ones always fire and their shots get the shooter's upgrades; the side
// and diagonal ones fire once the statistics "SideShot" and "DiagonalShot" switch them on.
class WeaponController : public ProjectileWeaponBase {
public:
    static void Describe(TypeBuilder<WeaponController>& type);

private:
    using Anchors = std::vector<Ref<ProjectileAnchorController>>;

    void Awake() override;
    void OnFire(ActorController* target) override;
    void OnProjectileCreated(ProjectileController& projectile);
    int CountOf(std::string_view statistic) const;

    Anchors m_projectileAnchors;
    Anchors m_sideAnchors;
    Anchors m_diagonalAnchors;
};

} // namespace vx::game
