#pragma once

#include "engine/content/Asset.h"
#include "game/flow/modes/GameConfiguration.h"

namespace vx {
class Sprite;
}

namespace vx::game {

class IGameModeDefinition {
public:
    virtual ~IGameModeDefinition() = default;
    virtual const std::string& Name() const = 0;
    // The identity that a saved run is stored with.
    virtual std::string_view Key() const = 0;
    virtual int MinimumPlayers() const = 0;
    virtual int MaximumPlayers() const = 0;
};

// A dungeon that the player can pick on the home screen.
class GameModeDefinition : public Asset, public IGameModeDefinition {
public:
    static void Describe(TypeBuilder<GameModeDefinition>& type);

    virtual GameConfiguration DefaultConfiguration() const = 0;

    const std::string& Name() const override { return m_displayName; }
    const std::string& Description() const { return m_description; }
    const Ref<Sprite>& Icon() const { return m_sprite; }
    int MinimumPlayers() const override { return m_minimumPlayers; }
    int MaximumPlayers() const override { return m_maximumPlayers; }
    int UnlockLevel() const { return m_unlockLevel; }
    // Whether the dungeon's scene has a zone of that id. The scene numbers its zones below a count that the definition
    // gives, for the home screen, which has not loaded the scene.
    bool HasZone(int id) const { return id >= 0 && id < m_zoneCount; }

private:
    Ref<Sprite> m_sprite;
    std::string m_displayName;
    std::string m_description;
    int m_minimumPlayers = 1;
    int m_maximumPlayers = 1;
    int m_unlockLevel = 0;
    int m_zoneCount = 0;
};

// The sprawling dungeon.
class DefaultGameModeDefinition : public GameModeDefinition {
public:
    std::string_view Key() const override { return "DefaultGameModeDefinition"; }
    GameConfiguration DefaultConfiguration() const override;
};

class LinearGameModeDefinition : public GameModeDefinition {
public:
    // Saved runs carry this key. It is the tutorial's as well, so the tutorial must stay out of the list of modes.
    std::string_view Key() const override { return "FtueGameModeDefinition"; }
    GameConfiguration DefaultConfiguration() const override;
};

class OutrunGameModeDefinition : public GameModeDefinition {
public:
    std::string_view Key() const override { return "OutrunGameModeDefinition"; }
    GameConfiguration DefaultConfiguration() const override;
};

class TenRoomGameModeDefinition : public GameModeDefinition {
public:
    std::string_view Key() const override { return "TenRoomGameModeDefinition"; }
    GameConfiguration DefaultConfiguration() const override;
};

class DevelopmentGameModeDefinition : public GameModeDefinition {
public:
    std::string_view Key() const override { return "DevelopmentGameModeDefinition"; }
    GameConfiguration DefaultConfiguration() const override;
};

// The first-time tutorial.
class FtueGameModeDefinition : public GameModeDefinition {
public:
    std::string_view Key() const override { return "FtueGameModeDefinition"; }
    GameConfiguration DefaultConfiguration() const override;
};

class TestMechanicsGameModeDefinition : public GameModeDefinition {
public:
    std::string_view Key() const override { return "TEST_Mechanics_Dungeon"; }
    GameConfiguration DefaultConfiguration() const override;
};

} // namespace vx::game
