#include "game/core/blocks/SmallComponents.h"

#include "engine/render/ParticleSystem.h"

namespace vx::game {

void GameObjectProxyController::Describe(TypeBuilder<GameObjectProxyController>& type) {
    type.Field("m_gameObject", &GameObjectProxyController::m_gameObject);
}

void SetWorldRotationController::Describe(TypeBuilder<SetWorldRotationController>& type) {
    type.Field("m_rotation", &SetWorldRotationController::m_rotation);
}

void ActivateGameObjectController::Describe(TypeBuilder<ActivateGameObjectController>& type) {
    type.Field("m_gameObject", &ActivateGameObjectController::m_gameObject)
        .Field("m_active", &ActivateGameObjectController::m_active)
        .Method("OnTrigger", &ActivateGameObjectController::OnTrigger);
}

void PoolableObjectController::Describe(TypeBuilder<PoolableObjectController>& type) {
    type.Field("m_allocate", &PoolableObjectController::m_allocate)
        .Field("m_free", &PoolableObjectController::m_free)
        .Method("InVokeAllocate", &PoolableObjectController::InVokeAllocate)
        .Method("InvokeFree", &PoolableObjectController::InvokeFree);
}

void DisableGameObjectWhenPartilcleSystenmsFinishController::OnEnable() {
    m_particleSystems = GetComponentsInChildren<ParticleSystem>();
}

void DisableGameObjectWhenPartilcleSystenmsFinishController::Update() {
    const auto isAlive = [](const Ref<ParticleSystem>& system) { return system && system->IsAlive(); };
    if (std::ranges::none_of(m_particleSystems, isAlive)) Object().SetActive(false);
}

} // namespace vx::game
