/*
 * Calls GameService::Update, waits a second and repeats while SetService's reference holds.
 */
#include "game/flow/GameController.h"

#include "game/flow/GameService.h"

namespace vx::game {

// A service of another type casts to null, which ends the loop.
void GameController::SetService(IService& service) { m_gameService = dynamic_cast<GameService*>(&service); }

Routine GameController::UpdateGameService() {
    while (m_gameService) {
        m_gameService->Update();
        co_await Seconds(1);
    }
}

} // namespace vx::game
