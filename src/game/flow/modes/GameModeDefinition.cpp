#include "game/flow/modes/GameModeDefinition.h"

#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "game/core/badges/NotificationService.h"
#include "game/flow/GameService.h"

namespace vx::game {

void GameModeDefinition::Describe(TypeBuilder<GameModeDefinition>& type) {
    type.Field("m_sprite", &GameModeDefinition::m_sprite)
        .Field("m_name", &GameModeDefinition::m_displayName)
        .Field("m_description", &GameModeDefinition::m_description)
        .Field("m_minimumPlayers", &GameModeDefinition::m_minimumPlayers)
        .Field("m_maximumPlayers", &GameModeDefinition::m_maximumPlayers)
        .Field("m_unlockLevel", &GameModeDefinition::m_unlockLevel);
}

GameConfiguration DefaultGameModeDefinition::DefaultConfiguration() const {
    return {.sceneName = "DefaultGameMode", .notificationID = NotificationId::SprawlingModeUnlocked};
}

GameConfiguration LinearGameModeDefinition::DefaultConfiguration() const {
    return {.sceneName = "LinearDungeon", .notificationID = NotificationId::LinearModeUnlocked};
}

GameConfiguration OutrunGameModeDefinition::DefaultConfiguration() const {
    return {.sceneName = "OutrunGameMode", .notificationID = NotificationId::OutrunModeUnlocked};
}

GameConfiguration TenRoomGameModeDefinition::DefaultConfiguration() const { return {.sceneName = "TenRoomGameMode"}; }

GameConfiguration DevelopmentGameModeDefinition::DefaultConfiguration() const {
    return {.sceneName = "DevelopmentDungeonGameMode"};
}

GameConfiguration FtueGameModeDefinition::DefaultConfiguration() const {
    return {.sceneName = std::string(GameService::FTUE_SCENE), .startingLives = UNLIMITED_LIVES};
}

GameConfiguration TestMechanicsGameModeDefinition::DefaultConfiguration() const {
    return {.sceneName = "TEST_Mechanics_Dungeon"};
}

} // namespace vx::game
