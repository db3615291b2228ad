#pragma once

#include "engine/base/Math.h"
#include "engine/base/Multicast.h"
#include "engine/replication/Token.h"

namespace vx {
class GameObject;
class NetworkEntity;
} // namespace vx

namespace vx::game {

class DialogController;
class IMatchHud;
class IMatchPlayer;
class ScreenController;

// The match of a game scene, as HUDs, features, zones, AI and menus see it.
class IMatch {
public:
    using PlayerList = std::vector<Ref<IMatchPlayer>>;
    using DialogAction = std::function<void(DialogController&)>;
    using ScreenAction = std::function<void(ScreenController&)>;

    virtual ~IMatch() = default;

    virtual NetworkEntity& MatchEntity() const = 0;
    // Without `broadcast` the match ends at once, and on this peer only.
    virtual void EndMatch(int winningTeam, bool broadcast = true) = 0;
    virtual void QuitMatch() = 0;

    virtual IMatchPlayer& CreatePlayer() = 0;
    virtual void DestroyPlayer() = 0;
    // This peer's player; empty outside set-up and tear-down.
    virtual Ref<IMatchPlayer> Player() const = 0;
    // The players of all peers, in the order they joined.
    virtual const PlayerList& Players() const = 0;
    virtual PlayerList ActivePlayers() const = 0;
    virtual PlayerList PlayersWithGameOver() const = 0;
    virtual bool AllPlayersGameOver() const = 0;
    // How many players a zone waits for: all the game has room for, until the host starts with those present.
    virtual int ExpectedPlayerActorCount() const = 0;
    virtual void CloseLineUp() = 0;
    virtual bool IsLineUpClosed() const = 0;

    virtual GameObject& InstantiateGameObject(const GameObject& prefab, Vec3 position, Quat rotation,
                                              Token attachToken = {}) = 0;
    virtual void DestroyGameObject(GameObject& object, Token detachToken = {}) = 0;

    virtual Ref<IMatchHud> Hud() const = 0;
    virtual GameObject& InstantiateHud(const GameObject& prefab) = 0;
    virtual void DestroyHud(GameObject& hud) = 0;
    // The dialog's IPlayerHud is attached to the local player.
    virtual DialogController& PushDialog(const GameObject& prefab, DialogAction onPop = {}) = 0;
    virtual void ChangeScreen(const GameObject* prefab, ScreenAction changed = {}, ScreenAction ready = {}) = 0;

    // Raised at the end of the frame in which the match attached.
    Multicast<IMatch&> MatchStarted;
    Multicast<IMatch&, int /*winningTeam*/> MatchEnded;
    Multicast<IMatch&, IMatchHud&> HudCreated;
    Multicast<IMatch&, IMatchHud&> HudDestroyed;
    Multicast<IMatch&, IMatchPlayer&> PlayerCreated;
    Multicast<IMatch&, IMatchPlayer&> PlayerDestroyed;
    // A player has given up or left, so whoever waits for the whole team should count again.
    Multicast<> ExpectedPlayersFell;
};

} // namespace vx::game
