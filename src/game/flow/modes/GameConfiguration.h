#pragma once

#include "game/core/profile/MatchMode.h"

#include <string>

namespace vx::game {

enum class NotificationId;

inline constexpr int UNLIMITED_LIVES = -1;

// What one game is played with. A starter takes a mode's default, adjusts it and hands it to GameService::StartGame,
// which keeps it for the whole game: networking, the game mode, the match and the zones read it.
class IGameConfiguration {
public:
    virtual ~IGameConfiguration() = default;

    virtual const std::string& SceneName() const = 0;
    virtual void SetSceneName(std::string sceneName) = 0;
    virtual game::MatchMode MatchMode() const = 0;
    virtual void SetMatchMode(game::MatchMode matchMode) = 0;
    virtual int PlayerCount() const = 0;
    virtual void SetPlayerCount(int playerCount) = 0;
    virtual int StartingLives() const = 0; // UNLIMITED_LIVES, or a count
    virtual void SetStartingLives(int startingLives) = 0;
    virtual NotificationId NotificationID() const = 0; // the badge that the mode's unlocking raises
    virtual void SetNotificationID(NotificationId notificationID) = 0;
};

// The base configuration, which every mode's own takes after. It is copied freely: a mode's configuration differs
// from it only in its values.
class GameConfiguration : public IGameConfiguration {
public:
    explicit GameConfiguration(std::string sceneName = "Game",
                               game::MatchMode matchMode = game::MatchMode::SinglePlayer, int playerCount = 1)
        : m_sceneName(std::move(sceneName)), m_matchMode(matchMode), m_playerCount(playerCount) {}
    explicit GameConfiguration(const IGameConfiguration& other)
        : m_sceneName(other.SceneName()),
          m_matchMode(other.MatchMode()),
          m_playerCount(other.PlayerCount()),
          m_startingLives(other.StartingLives()),
          m_notificationID(other.NotificationID()) {}

    const std::string& SceneName() const override { return m_sceneName; }
    void SetSceneName(std::string sceneName) override { m_sceneName = std::move(sceneName); }
    game::MatchMode MatchMode() const override { return m_matchMode; }
    void SetMatchMode(game::MatchMode matchMode) override { m_matchMode = matchMode; }
    int PlayerCount() const override { return m_playerCount; }
    void SetPlayerCount(int playerCount) override { m_playerCount = playerCount; }
    int StartingLives() const override { return m_startingLives; }
    void SetStartingLives(int startingLives) override { m_startingLives = startingLives; }
    NotificationId NotificationID() const override { return m_notificationID; }
    void SetNotificationID(NotificationId notificationID) override { m_notificationID = notificationID; }

private:
    std::string m_sceneName;
    game::MatchMode m_matchMode;
    int m_playerCount;
    int m_startingLives = 1;
    NotificationId m_notificationID{};
};

// The configurations of the modes, by the names that their definitions make them under.

struct DefaultGameConfiguration : GameConfiguration {
    DefaultGameConfiguration();
};

struct LinearGameConfiguration : GameConfiguration {
    LinearGameConfiguration();
};

struct OutrunGameConfigration : GameConfiguration {
    OutrunGameConfigration();
};

struct TenRoomGameConfigration : GameConfiguration {
    TenRoomGameConfigration() : GameConfiguration("TenRoomGameMode") {}
};

struct DevelopmentGameConfiguration : GameConfiguration {
    DevelopmentGameConfiguration() : GameConfiguration("DevelopmentDungeonGameMode") {}
};

struct FtueGameConfiguration : GameConfiguration {
    FtueGameConfiguration();
};

struct TestMechanicsGameConfigration : GameConfiguration {
    TestMechanicsGameConfigration() : GameConfiguration("TEST_Mechanics_Dungeon") {}
};

} // namespace vx::game
