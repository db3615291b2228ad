/*
 * Decides, peer by peer, what a projectile's end leaves in the world. OnProjectileDeath runs
 * everywhere, so each component first checks whether this peer should act: the blast asks for the
 * owner, and the two spawners ask IsCreatedHere about their prefab. What they create stands at the
 * object's position at that moment and lives on without the projectile.
 */
#include "game/combat/projectiles/ProjectileDeaths.h"

#include "engine/base/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/ActorController.h"
#include "game/combat/damage/BlastController.h"
#include "game/combat/projectiles/ProjectileController.h"
#include "game/flow/GameService.h"

namespace vx::game {
namespace {

bool IsCreatedHere(const GameObject& prefab, const ProjectileController& projectile) {
    return projectile.IsOwner() || !prefab.GetComponent<NetworkEntity>();
}

// Waiting on the systems one after another takes as long as the longest-lived one: with 3 s and 1
// s, the second is already dead when the loop reaches it. The Ref is taken by value, so the
// routine holds its own across the frames.
Routine DestroyWhenDone(Ref<GameObject> effect) {
    for (const auto& system : effect->GetComponentsInChildren<ParticleSystem>()) {
        while (system->IsAlive()) co_await NextFrame();
    }
    GetService<GameService>().DestroyGameObject(*effect);
}

} // namespace

void ProjectileBlastDeath::OnProjectileDeath(GameService&, ProjectileController& projectile) {
    if (projectile.IsOwner()) GetComponent<BlastController>()->Activate(Object());
}

void ProjectileInstantiateOnDeath::Describe(TypeBuilder<ProjectileInstantiateOnDeath>& type) {
    type.Field("m_prefab", &ProjectileInstantiateOnDeath::m_prefab)
        .Field("m_offset", &ProjectileInstantiateOnDeath::m_offset)
        .Field("m_scale", &ProjectileInstantiateOnDeath::m_scale);
}

void ProjectileInstantiateOnDeath::OnProjectileDeath(GameService& gameService, ProjectileController& projectile) {
    if (!IsCreatedHere(*m_prefab, projectile)) return;
    // The offset is added along the world axes, not turned with the projectile: (0, 1, 0) at (2,
    // 3, 4) gives (2, 4, 4) whichever way it faces.
    gameService
        .InstantiateGameObject(*m_prefab, Object().Position() + m_offset, Object().Rotation(), AttachToken(projectile))
        .SetLocalScale(m_scale);
}

Token ProjectileInstantiateOnDeath::AttachToken(const ProjectileController&) const { return {}; }

Token ProjectileInstantiateShieldOnDeath::AttachToken(const ProjectileController& projectile) const {
    return ShieldAttachProtocolToken{.actorEntity = AttachedActor(projectile.Actor()).Entity()};
}

void ParticleSystemProjectileDeathController::Describe(TypeBuilder<ParticleSystemProjectileDeathController>& type) {
    type.Field("m_prefab", &ParticleSystemProjectileDeathController::m_prefab);
}

void ParticleSystemProjectileDeathController::OnProjectileDeath(GameService& gameService,
                                                                ProjectileController& projectile) {
    if (!IsCreatedHere(*m_prefab, projectile)) return;
    GameObject& effect = gameService.InstantiateGameObject(*m_prefab, Object().Position(), Object().Rotation());
    effect.SetLocalScale(Vec3(1));
    // The effect does the waiting itself: a routine of the projectile would die as it goes back to its pool.
    effect.GetComponentInChildren<ParticleSystem>()->StartRoutine(DestroyWhenDone(effect));
}

} // namespace vx::game
