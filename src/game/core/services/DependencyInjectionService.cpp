/*
 * Names the locator's service list and the game modes, each a name and a scene. The locator's
 * context is not described, so what Register adds stays out of it.
 */
#include "game/core/services/DependencyInjectionService.h"

#include "engine/base/Describe.h"

namespace vx::game {

void DependencyInjectionService::Describe(TypeBuilder<DependencyInjectionService>& type) {
    type.Field("m_services", &DependencyInjectionService::m_services);
}

void GameModeService::GameMode::Describe(TypeBuilder<GameMode>& type) {
    type.Field("Name", &GameMode::Name).Field("Scene", &GameMode::Scene);
}

void GameModeService::Describe(TypeBuilder<GameModeService>& type) {
    type.Field("GameModes", &GameModeService::GameModes);
}

} // namespace vx::game
