#pragma once

#include "game/core/profile/MatchMode.h"

#include <string>

namespace vx::game {

enum class NotificationId;

inline constexpr int UNLIMITED_LIVES = -1;

// What one game is played with. A starter takes a mode's default, adjusts it and hands it to GameService::StartGame.
struct GameConfiguration {
    std::string sceneName = "Game";
    MatchMode matchMode = MatchMode::SinglePlayer;
    int playerCount = 1;
    int startingLives = 1;
    NotificationId notificationID{}; // the badge that the mode's unlocking raises
};

} // namespace vx::game
