/*
 * Binds each dungeon definition's fields to their names in asset data and supplies the
 * configuration that a run of that dungeon starts from. A definition builds its mode's
 * configuration afresh at each call, so a starter can adjust the result without touching the
 * asset.
 */
#include "game/flow/modes/GameModeDefinition.h"

#include "engine/base/Describe.h"
#include "engine/render/Sprite.h"
#include "game/core/badges/NotificationService.h"
#include "game/flow/GameService.h"

namespace vx::game {

void GameModeDefinition::Describe(TypeBuilder<GameModeDefinition>& type) {
    // The asset's key here is "m_name" though the member is m_displayName, so renaming the member
    // must leave the string alone.
    type.Field("m_sprite", &GameModeDefinition::m_sprite)
        .Field("m_name", &GameModeDefinition::m_displayName)
        .Field("m_description", &GameModeDefinition::m_description)
        .Field("m_minimumPlayers", &GameModeDefinition::m_minimumPlayers)
        .Field("m_maximumPlayers", &GameModeDefinition::m_maximumPlayers)
        .Field("m_unlockLevel", &GameModeDefinition::m_unlockLevel)
        .Field("m_zoneCount", &GameModeDefinition::m_zoneCount);
}

// Defined here because the header only forward-declares NotificationId, without its values.
DefaultGameConfiguration::DefaultGameConfiguration() : GameConfiguration("DefaultGameMode") {
    SetNotificationID(NotificationId::SprawlingModeUnlocked);
}

LinearGameConfiguration::LinearGameConfiguration() : GameConfiguration("LinearDungeon") {
    SetNotificationID(NotificationId::LinearModeUnlocked);
}

OutrunGameConfigration::OutrunGameConfigration() : GameConfiguration("OutrunGameMode") {
    SetNotificationID(NotificationId::OutrunModeUnlocked);
}

// Replaces the base's single life with -1, which the game mode copies into the player's Lives at
// set-up.
FtueGameConfiguration::FtueGameConfiguration() : GameConfiguration(std::string(GameService::FTUE_SCENE)) {
    SetStartingLives(UNLIMITED_LIVES);
}

// Returning by value slices the result to the base, which loses nothing while the derived structs
// add no fields.
GameConfiguration DefaultGameModeDefinition::DefaultConfiguration() const { return DefaultGameConfiguration(); }
GameConfiguration LinearGameModeDefinition::DefaultConfiguration() const { return LinearGameConfiguration(); }
GameConfiguration OutrunGameModeDefinition::DefaultConfiguration() const { return OutrunGameConfigration(); }
// This mode sets no notification, so its ID stays the zero value.
GameConfiguration TenRoomGameModeDefinition::DefaultConfiguration() const { return TenRoomGameConfigration(); }
GameConfiguration DevelopmentGameModeDefinition::DefaultConfiguration() const { return DevelopmentGameConfiguration(); }
GameConfiguration FtueGameModeDefinition::DefaultConfiguration() const { return FtueGameConfiguration(); }
GameConfiguration TestMechanicsGameModeDefinition::DefaultConfiguration() const {
    return TestMechanicsGameConfigration();
}

} // namespace vx::game
