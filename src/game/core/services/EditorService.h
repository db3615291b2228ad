#pragma once

#include "engine/base/Multicast.h"
#include "engine/content/Asset.h"
#include "game/core/profile/MatchMode.h"

namespace vx::game {

class GameModeDefinition;

// The switches of an editing session. In the game they all read as off, and setting one changes nothing.
class EditorService : public Service {
public:
    bool EnableInfiniteLives() const { return false; }
    bool EnablePlayerInvincibility() const { return false; }
    bool DisablePlayerShooting() const { return false; }
    bool EnableInfiniteSpecials() const { return false; }
    bool DisableEnergy() const { return false; }
    bool EnableBotMode() const { return false; }
    bool SkipFrontEnd() const { return false; }
    bool EnableDungeonSeed() const { return false; }
    int DungeonSeed() const { return 0; }
    game::GameModeDefinition* GameModeDefinition() const { return nullptr; }
    game::MatchMode MatchMode() const { return game::MatchMode::SinglePlayer; }

    void SetEnableDungeonSeed(bool) {}
    void SetDungeonSeed(int) {}

    Multicast<bool> EnablePlayerInvincibilityChanged;
    Multicast<bool> DisablePlayerShootingChanged;
};

} // namespace vx::game
