#pragma once

// What a projectile leaves behind. Every peer runs these, so what is networked is created by the owner alone.

#include "engine/scene/Component.h"
#include "game/combat/projectiles/ProjectileParts.h"

namespace vx {
class Token;
}

namespace vx::game {

// Sets off the BlastController on its object.
class ProjectileBlastDeath : public Component, public IProjectileDeath {
public:
    void OnProjectileDeath(GameService& gameService, ProjectileController& projectile) override;
};

class ProjectileInstantiateOnDeath : public Component, public IProjectileDeath {
public:
    static void Describe(TypeBuilder<ProjectileInstantiateOnDeath>& type);

    void OnProjectileDeath(GameService& gameService, ProjectileController& projectile) override;

protected:
    virtual Token AttachToken(const ProjectileController& projectile) const;

private:
    Ref<GameObject> m_prefab;
    Vec3 m_offset;
    Vec3 m_scale{1};
};

// Leaves a zone that acts for the shooter.
class ProjectileInstantiateShieldOnDeath : public ProjectileInstantiateOnDeath {
    Token AttachToken(const ProjectileController& projectile) const override;
};

// Leaves an effect, and takes it away again when its particles are gone.
class ParticleSystemProjectileDeathController : public Component, public IProjectileDeath {
public:
    static void Describe(TypeBuilder<ParticleSystemProjectileDeathController>& type);

    void OnProjectileDeath(GameService& gameService, ProjectileController& projectile) override;

private:
    Ref<GameObject> m_prefab;
};

} // namespace vx::game
