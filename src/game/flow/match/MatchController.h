#pragma once

#include "engine/content/Asset.h"
#include "game/flow/match/IMatch.h"
#include "game/network/ReplicatedEventListener.h"

namespace vx::game {

class GameService;
class IMatchPlayerHud;
class NetworkService;

// The match of a game scene, on a scene entity of its own. On every peer it lists the players of all peers, makes the
// local player and the HUD, and ends once, on the first EndMatchEvent.
class MatchController : public ReplicatedEventListener<ITransformState>, public IMatch {
public:
    static void Describe(TypeBuilder<MatchController>& type);

    NetworkEntity& MatchEntity() const override { return *Entity(); }
    void EndMatch(int winningTeam, bool broadcast = true) override;
    void QuitMatch() override;
    bool HasEnded() const { return m_matchEnded; }
    // Rather than for this peer alone, as when its player quits.
    bool HasEndedForEveryone() const { return m_matchEnded && !m_endedHereAlone; }

    IMatchPlayer& CreatePlayer() override;
    void DestroyPlayer() override;
    Ref<IMatchPlayer> Player() const override;
    const PlayerList& Players() const override { return m_players; }
    PlayerList ActivePlayers() const override { return PlayersWhoseGameOverIs(false); }
    PlayerList PlayersWithGameOver() const override { return PlayersWhoseGameOverIs(true); }
    bool AllPlayersGameOver() const override { return ActivePlayers().empty(); }
    int ExpectedPlayerActorCount() const override;
    void CloseLineUp() override;
    bool IsLineUpClosed() const override { return m_lineUpClosed; }
    int PlayersInGame() const { return Count(m_players); }
    int PlayersLeftGame() const { return m_playersLeftGame; }

    GameObject& InstantiateGameObject(const GameObject& prefab, Vec3 position, Quat rotation,
                                      Token attachToken = {}) override;
    void DestroyGameObject(GameObject& object, Token detachToken = {}) override;

    // Makes the match HUD and attaches its parts. The caller gives it back.
    IMatchHud& CreateHud();
    // Detaches the HUD's parts.
    void DestroyAllHuds();
    Ref<IMatchHud> Hud() const override;
    GameObject& InstantiateHud(const GameObject& prefab) override;
    void DestroyHud(GameObject& hud) override { DestroyGameObject(hud); }
    DialogController& PushDialog(const GameObject& prefab, DialogAction onPop = {}) override;
    void PopDialog();
    void ChangeScreen(const GameObject* prefab, ScreenAction changed = {}, ScreenAction ready = {}) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Attached() override;
    void OnEvent(const EndMatchEvent& event) override;
    void OnEntityAttached(NetworkEntity& entity);
    void OnEntityDetached(NetworkEntity& entity);
    Routine MatchRoutine();
    PlayerList PlayersWhoseGameOverIs(bool gameOver) const;

    ServiceRef<GameService> m_gameService;
    ServiceRef<NetworkService> m_networkService;
    Ref<GameObject> m_playerPrefab;
    Ref<GameObject> m_hudPrefab;

    PlayerList m_players;
    Ref<GameObject> m_playerInstance;
    Ref<GameObject> m_hudInstance;
    std::vector<Ref<IMatchHud>> m_matchHuds;
    std::vector<Ref<IMatchPlayerHud>> m_matchPlayerHuds;
    int m_playersLeftGame = 0;
    bool m_matchEnded = false;
    bool m_endedHereAlone = false;
    bool m_lineUpClosed = false;
};

} // namespace vx::game
