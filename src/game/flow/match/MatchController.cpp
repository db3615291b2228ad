/*
 * On each peer the player list follows the network entities that attach and detach, and the first
 * end event is turned into one MatchEnded. Code that waits for the team reads
 * ExpectedPlayerActorCount, and ExpectedPlayersFell tells it to read again after a give-up, a
 * departure or the closing of the line-up. CreatePlayer has to run before CreateHud, which
 * attaches HUD parts to the local player without testing for one.
 */
#include "game/flow/match/MatchController.h"

#include "engine/base/Describe.h"
#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/ScreenService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/MatchPlayerController.h"
#include "game/network/NetworkService.h"
#include "game/ui/hud/HudParts.h"

namespace vx::game {

void MatchController::Describe(TypeBuilder<MatchController>& type) {
    type.Field("m_playerPrefab", &MatchController::m_playerPrefab).Field("m_hudPrefab", &MatchController::m_hudPrefab);
}

void MatchController::OnEnable() {
    m_networkService->EntityAttached.Add(this, &MatchController::OnEntityAttached);
    m_networkService->EntityDetached.Add(this, &MatchController::OnEntityDetached);
}

void MatchController::OnDisable() {
    m_networkService->EntityAttached.RemoveAll(this);
    m_networkService->EntityDetached.RemoveAll(this);
}

void MatchController::Attached() {
    m_matchEnded = m_endedHereAlone = false;
    m_lineUpClosed = false;
    StartRoutine(MatchRoutine());
}

Routine MatchController::MatchRoutine() {
    // The wait gives code that runs later in the same frame the chance to subscribe before
    // MatchStarted is raised.
    co_await EndOfFrame();
    MatchStarted(*this);
}

void MatchController::EndMatch(int winningTeam, bool broadcast) {
    const EndMatchEvent event{winningTeam};
    if (broadcast) {
        Entity()->Send(event);
    } else if (!m_matchEnded) {
        // Set before OnEvent, because MatchEnded's listeners run inside that call and
        // HasEndedForEveryone must already be false for them. The test of m_matchEnded above keeps
        // a late local end from relabelling a match that has ended for everyone.
        m_endedHereAlone = true;
        OnEvent(event);
    }
}

void MatchController::OnEvent(const EndMatchEvent& event) {
    // The exchange sets the flag and returns its old value, so if two peers both report an end,
    // the second event stops here and the first winner stands.
    if (std::exchange(m_matchEnded, true)) return;
    DestroyAllHuds();
    MatchEnded(*this, event.winningTeam);
}

void MatchController::QuitMatch() {
    DestroyPlayer();
    m_gameService->QuitGame();
}

void MatchController::OnEntityAttached(NetworkEntity& entity) {
    const auto player = entity.GetComponent<MatchPlayerController>();
    if (!player) return;
    // A newcomer takes the place of someone who left the lobby, and has to be waited for again.
    if (m_playersLeftGame > 0) --m_playersLeftGame;
    m_players.emplace_back(player);
    player->State().gameOver.Changed.Add(this, [this] { ExpectedPlayersFell(); });
    PlayerCreated(*this, *player);
}

void MatchController::OnEntityDetached(NetworkEntity& entity) {
    const Ref<IMatchPlayer> player = entity.GetComponent<MatchPlayerController>();
    if (!player) return;
    // Listeners hear of the departure while the player is still in the list. ExpectedPlayersFell
    // comes last, when both the counter and the list are up to date, so that a recount made inside
    // it gets the new number.
    PlayerDestroyed(*this, *player);
    ++m_playersLeftGame;
    std::erase(m_players, player.Get());
    ExpectedPlayersFell();
}

IMatchPlayer& MatchController::CreatePlayer() {
    const MatchPlayerAttachProtocolToken token{m_networkService->Name(), m_networkService->SlotIndex()};
    // Player() finds the player through m_playerInstance, so the instance is stored before Match
    // is set. MatchPlayerController::Attached takes the name and slot from the token.
    m_playerInstance = InstantiateGameObject(*m_playerPrefab, {}, {}, token);
    Player()->Match = this;
    return *Player();
}

void MatchController::DestroyPlayer() {
    if (m_playerInstance) DestroyGameObject(*m_playerInstance);
    m_playerInstance = nullptr;
}

Ref<IMatchPlayer> MatchController::Player() const {
    return m_playerInstance ? m_playerInstance->GetComponent<IMatchPlayer>() : Ref<IMatchPlayer>();
}

IMatch::PlayerList MatchController::PlayersWhoseGameOverIs(bool gameOver) const {
    // Filtering a copy leaves m_players whole and keeps the joining order in the result.
    PlayerList players = m_players;
    std::erase_if(players, [&](const auto& player) { return player->GameOver() != gameOver; });
    return players;
}

int MatchController::ExpectedPlayerActorCount() const {
    if (m_lineUpClosed) return Count(ActivePlayers());
    // In a game for 4 with one player who gave up but stayed and one who left, 4 - 1 - 1 = 2 are
    // expected. A player who gave up and then left is subtracted once, since leaving removes them
    // from m_players. After the line-up closes, places never filled stop counting and only active
    // players do.
    return m_gameService->Configuration().PlayerCount() - Count(PlayersWithGameOver()) - m_playersLeftGame;
}

void MatchController::CloseLineUp() {
    if (!std::exchange(m_lineUpClosed, true)) ExpectedPlayersFell();
}

GameObject& MatchController::InstantiateGameObject(const GameObject& prefab, Vec3 position, Quat rotation,
                                                   Token attachToken) {
    return m_gameService->InstantiateGameObject(prefab, position, rotation, std::move(attachToken));
}

void MatchController::DestroyGameObject(GameObject& object, Token detachToken) {
    m_gameService->DestroyGameObject(object, std::move(detachToken));
}

IMatchHud& MatchController::CreateHud() {
    m_hudInstance = InstantiateHud(*m_hudPrefab);
    // Inactive objects are searched as well, so a player part that starts hidden is attached too.
    m_matchPlayerHuds = m_hudInstance->GetComponentsInChildren<IMatchPlayerHud>(Search::IncludeInactive);
    for (const auto& part : m_matchPlayerHuds) part->AttachPlayer(*Player());
    m_matchHuds = m_hudInstance->GetComponentsInChildren<IMatchHud>();
    for (const auto& part : m_matchHuds) part->AttachMatch(*this);
    return *Hud();
}

void MatchController::DestroyAllHuds() {
    const Ref<IMatchPlayer> player = Player();
    // The exchange empties the list before the loop, so a second call finds nothing to detach, as
    // when the end of the match has already done it. The player may already be gone by then, hence
    // the test.
    for (const auto& part : std::exchange(m_matchPlayerHuds, {})) {
        if (part && player) part->DetachPlayer(*player);
    }
    for (const auto& part : std::exchange(m_matchHuds, {})) {
        if (part) part->DetachMatch(*this);
    }
}

Ref<IMatchHud> MatchController::Hud() const {
    return m_hudInstance ? m_hudInstance->GetComponent<IMatchHud>() : Ref<IMatchHud>();
}

GameObject& MatchController::InstantiateHud(const GameObject& prefab) {
    return m_gameService->InstantiateGameObject(prefab, GetService<UserInterfaceService>().HudParent());
}

DialogController& MatchController::PushDialog(const GameObject& prefab, DialogAction onPop) {
    DialogController& dialog = GetService<DialogStackService>().Push(prefab, std::move(onPop));
    // A dialog without an IPlayerHud, or one pushed while there is no local player, is still
    // shown, just not attached.
    if (const auto hud = dialog.GetComponent<IPlayerHud>(); hud && Player()) hud->AttachPlayer(*Player());
    return dialog;
}

void MatchController::PopDialog() { GetService<DialogStackService>().Pop(); }

void MatchController::ChangeScreen(const GameObject* prefab, ScreenAction changed, ScreenAction ready) {
    GetService<ScreenService>().ChangeScreen(prefab, changed, ready);
}

} // namespace vx::game
