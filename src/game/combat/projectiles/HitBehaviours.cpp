/*
 * Answers, contact by contact, whether a projectile flies on. ProjectileController asks after
 * damage has been dealt, and a false from OnRicochet or OnBounce hands the shot to its
 * m_atDistance rule. The counters belong to one flight, so they are reset as the component is
 * enabled or disabled.
 */
#include "game/combat/projectiles/HitBehaviours.h"

#include "engine/base/Describe.h"
#include "engine/physics/RigidBody.h"
#include "game/actors/ActorController.h"
#include "game/combat/projectiles/ProjectileController.h"
#include "game/flow/GameService.h"

namespace vx::game {

void PierceComponent::OnPierce(ProjectileController& projectile, Collider& other) { projectile.PassThrough(other); }

void RicochetComponent::Describe(TypeBuilder<RicochetComponent>& type) {
    type.Field("m_speed", &RicochetComponent::m_speed).Field("m_count", &RicochetComponent::m_count);
}

void RicochetComponent::OnDisable() {
    m_givenCount.reset();
    m_passed.clear();
}

bool RicochetComponent::OnRicochet(ProjectileController& projectile, ActorController& enemy, Collider& other) {
    // With a Count() of 2, two victims are passed and the third gets false, as m_passed then holds
    // 2. Without vx:: the member Count would hide the free function.
    if (vx::Count(m_passed) >= Count()) return false;
    const Ref<ActorController> next = NextVictim(*projectile.Actor(), enemy);
    if (!next) return false;

    m_passed.emplace_back(enemy);
    projectile.PassThrough(other);
    // Follows PassThrough, which sets a forward velocity of its own. Setting the body directly
    // leaves the projectile's recorded launch velocity alone.
    projectile.Body().SetVelocity(m_speed * Normalized(next->Bounds().Center() - Object().Position()));
    return true;
}

Ref<ActorController> RicochetComponent::NextVictim(const ActorController& shooter, const ActorController& enemy) const {
    ActorList candidates = m_gameService->ActorsForTeamAlive(enemy.TeamIndex());
    m_gameService->SortByDistance(candidates, shooter);
    for (const auto& candidate : candidates) {
        // The current enemy needs its own test, as OnRicochet adds it to m_passed only after this
        // search.
        if (candidate != &shooter && candidate != &enemy && !Contains(m_passed, candidate)) return candidate;
    }
    return nullptr;
}

void WallBounceComponent::Describe(TypeBuilder<WallBounceComponent>& type) {
    type.Field("m_hitsAllowed", &WallBounceComponent::m_hitsAllowed);
}

bool WallBounceComponent::OnBounce() {
    if (m_currentHitsRemaining <= 0) return false;
    --m_currentHitsRemaining;
    return true;
}

} // namespace vx::game
