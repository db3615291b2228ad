/*
 * Takes effects from the game's prefab pool and remembers them in m_playing until they end or are
 * cut short. Take subscribes to the effect's lifetime component, whose Destroyed event leads to
 * Forget; ReturnAll gives back whatever is still listed.
 */
#include "game/actors/PooledEffects.h"

#include "game/core/pools/LocalPrefabPool.h"
#include "game/flow/GameService.h"
#include "game/flow/spawning/Lifetimes.h"

namespace vx::game {

GameObject& PooledEffects::Take(const GameObject& prefab, GameObject* parent) {
    GameObject& effect = m_gameService->PrefabPool().Instantiate(prefab, parent);
    if (const auto lifetime = effect.GetComponent<LocalParticleLifetimeController>()) {
        // A pooled instance can come round again, so AddUnique keeps its lifetime component from
        // holding this subscription twice.
        lifetime->Destroyed.AddUnique(this, &PooledEffects::Forget);
    }
    // An effect without a lifetime component reports no end, so its entry stays here until
    // ReturnAll.
    m_playing.push_back(effect);
    return effect;
}

void PooledEffects::ReturnAll() {
    // The list is emptied before the loop. Forget erases from m_playing, and would otherwise
    // invalidate the very iteration that calls it.
    for (const Ref<GameObject>& effect : std::exchange(m_playing, {})) {
        if (!effect) continue;
        // Unsubscribing comes before the return to the pool, so Destroyed cannot call back into
        // Forget for this effect.
        if (const auto lifetime = effect->GetComponent<LocalParticleLifetimeController>()) Forget(*lifetime);
        m_gameService->PrefabPool().Destroy(*effect);
    }
}

void PooledEffects::Forget(LocalParticleLifetimeController& lifetime) {
    lifetime.Destroyed.RemoveAll(this);
    std::erase(m_playing, &lifetime.Object());
}

} // namespace vx::game
