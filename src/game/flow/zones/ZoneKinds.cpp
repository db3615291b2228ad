/*
 * Gives some zones their own effect through the hooks that ZoneController calls on activation and
 * deactivation. By then the doors behind have been shut, so ActivateConnections can open the way
 * on without waiting for CompleteZone.
 */
#include "game/flow/zones/ZoneKinds.h"

#include "engine/base/Describe.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/spawning/GameObjectSpawnerController.h"

namespace vx::game {

void OpenZoneController::Describe(TypeBuilder<OpenZoneController>& type) {
    type.Base<ZoneController>().Field("m_prefab", &OpenZoneController::m_prefab);
}

void OpenZoneController::OnActivated() {
    if (m_prefab) m_instance = m_gameService->InstantiateGameObject(*m_prefab, Object());
    ActivateConnections();
}

void OpenZoneController::OnDeactivated() {
    // Emptying m_instance as it is handed over keeps a second deactivation from destroying the
    // same object again.
    if (m_instance) m_gameService->DestroyGameObject(*std::exchange(m_instance, {}));
}

void HealZoneController::Describe(TypeBuilder<HealZoneController>& type) {
    type.Base<ZoneController>().Field("m_gameObjectSpawner", &HealZoneController::m_gameObjectSpawner);
}

void HealZoneController::OnActivated() {
    m_gameObjectSpawner->Object().SetActive(true);
    ActivateConnections();
}

void HealZoneController::OnDeactivated() { m_gameObjectSpawner->Object().SetActive(false); }

void EndZoneController::OnActivated() { m_gameService->Match()->EndMatch(FRIENDLY_TEAM); }

} // namespace vx::game
