/*
 * Holds a networked match at the waiting stage until its team is there. A routine compares the
 * joined players with the expected number every frame and updates the text and the list, while a
 * waiting banner keeps requesting itself. Both meet in m_ready: GetGoing sets it, which ends the
 * banner's loop, and shows the last banner, whose callback broadcasts PLAYERS_READY.
 */
#include "game/ui/hud/HUDWaitingForPlayers.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/replication/Network.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/zones/ZoneService.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/hud/DynamicMessageController.h"
#include "game/ui/hud/WidgetMotion.h"
#include "game/ui/lobby/LobbyButtons.h"

namespace vx::game {

void HUDWaitingForPlayers::Describe(TypeBuilder<HUDWaitingForPlayers>& type) {
    type.Field("m_waitingPlayersText", &HUDWaitingForPlayers::m_waitingPlayersText)
        .Field("m_playerStatuses", &HUDWaitingForPlayers::m_playerStatuses);
}

void HUDWaitingForPlayers::AttachZone(ZoneGameModeFeature&) {
    m_ready = false;
    // Text and list are cleared before the single player check, so that a match without waiting
    // shows neither.
    m_waitingPlayersText->SetText("");
    for (const auto& status : m_playerStatuses) status->Object().SetActive(false);
    if (Network::IsSinglePlayer()) return;
    StartRoutine(CountPlayers());
    KeepWaiting();
}

Routine HUDWaitingForPlayers::CountPlayers() {
    auto& game = GetService<GameService>();
    while (game.Match() && !GetService<ZoneService>().ActiveZone()) {
        const IMatch& match = *game.Match();
        const int joined = Count(match.Players());
        // Closing the line-up lowers the expectation to those present. With 2 of 4 joined the text
        // reads "2 / 4 PLAYERS JOINED" above four lines; once closed it is 2 of 2, so text and
        // lines vanish and the match gets going.
        const int expected = match.IsLineUpClosed() ? joined : game.Configuration().PlayerCount();
        m_waitingPlayersText->SetText(joined < expected ? fmt::format("{} / {} PLAYERS JOINED", joined, expected) : "");
        ShowLineUp(match, joined < expected ? expected : 0);
        // Reached on every frame once the team is complete; m_ready lets only the first call
        // through.
        if (joined >= expected) GetGoing();
        co_await NextFrame();
    }
    // The run may also begin short-handed, after someone has left.
    m_waitingPlayersText->SetText("");
    ShowLineUp(*game.Match(), 0);
    GetGoing();
}

// A line for each place in the team, for as long as some are empty.
void HUDWaitingForPlayers::ShowLineUp(const IMatch& match, int places) {
    const auto& players = match.Players();
    // Runs over all the lines and not just the places, so that 0 places hides the whole list.
    for (int place = 0; place < Count(m_playerStatuses); ++place) {
        PlayerWaitingStatusController& status = *m_playerStatuses[place];
        status.Object().SetActive(place < places);
        const bool isHere = place < Count(players);
        status.Name->SetText(isHere ? players[place]->Name.Value() : "...");
        status.StatusText->SetText(isHere ? "<#b8ff70>JOINED" : "WAITING");
    }
}

void HUDWaitingForPlayers::KeepWaiting() {
    // Each waiting banner requests the next one when it ends. The chain breaks here once the team
    // is ready or the widget is inactive.
    if (m_ready || !IsActiveAndEnabled()) return;
    // The callback holds a Ref and tests it, because the widget may be gone by the time the banner
    // ends.
    InterfaceBanners()->ShowMessage(DynamicMessageType::WAITING, 0, {},
                                    [self = Ref<HUDWaitingForPlayers>(this)](DynamicMessageEntry&) {
                                        if (self) self->KeepWaiting();
                                    });
}

void HUDWaitingForPlayers::GetGoing() {
    // Sets the flag and reads its old value in one step, so the start signal is given once for
    // each attachment.
    if (std::exchange(m_ready, true)) return;
    InterfaceBanners()->ShowMessage(DynamicMessageType::LETS_GO, 0, {},
                                    [](DynamicMessageEntry&) { cue::Broadcast(cue::PLAYERS_READY); });
}

} // namespace vx::game
