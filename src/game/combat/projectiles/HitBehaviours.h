#pragma once

// What lets a projectile outlive a contact. A template may carry these, and a weapon may add them to a shot.

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "game/combat/projectiles/ProjectileParts.h"

namespace vx::game {

// Goes through every actor that it hits.
class PierceComponent : public Component, public IProjectilePierce {
public:
    void OnPierce(ProjectileController& projectile, Collider& other) override;
};

// Jumps from its victim to the next of that team, nearest to the shooter first.
class RicochetComponent : public Component, public IProjectileRicochet {
public:
    static void Describe(TypeBuilder<RicochetComponent>& type);

    int Count() const override { return m_givenCount.value_or(m_count); }
    void SetCount(int count) override { m_givenCount = count; }
    bool OnRicochet(ProjectileController& projectile, ActorController& enemy, Collider& other) override;

private:
    void OnDisable() override;
    Ref<ActorController> NextVictim(const ActorController& shooter, const ActorController& enemy) const;

    ServiceRef<GameService> m_gameService;
    float m_speed = 10;
    int m_count = 0;

    std::optional<int> m_givenCount;
    std::vector<Ref<ActorController>> m_passed;
};

// Lets the rebound from a wall stand, some number of times.
class WallBounceComponent : public Component, public IProjectileWallBounce {
public:
    static void Describe(TypeBuilder<WallBounceComponent>& type);

    int HitsAllowed() const override { return m_currentHitsRemaining; }
    void SetHitsAllowed(int hits) override { m_currentHitsRemaining = hits; }
    bool OnBounce() override;

private:
    void OnEnable() override { m_currentHitsRemaining = m_hitsAllowed; }

    int m_hitsAllowed = 0;
    int m_currentHitsRemaining = 0;
};

} // namespace vx::game
