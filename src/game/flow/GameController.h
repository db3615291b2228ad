#pragma once

#include "game/core/services/ServiceWithController.h"

namespace vx::game {

class GameService;

// Ticks the game service once a second of game time, in every scene.
class GameController : public Component, public IServiceController {
public:
    void SetService(IService& service) override;

private:
    void OnEnable() override { StartRoutine(UpdateGameService()); }
    Routine UpdateGameService();

    Ref<GameService> m_gameService;
};

} // namespace vx::game
