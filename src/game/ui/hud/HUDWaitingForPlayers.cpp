#include "game/ui/hud/HUDWaitingForPlayers.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/replication/Network.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/match/IMatch.h"
#include "game/flow/zones/ZoneService.h"
#include "game/ui/hud/DynamicMessageController.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

void HUDWaitingForPlayers::Describe(TypeBuilder<HUDWaitingForPlayers>& type) {
    type.Field("m_waitingPlayersText", &HUDWaitingForPlayers::m_waitingPlayersText);
}

void HUDWaitingForPlayers::AttachZone(ZoneGameModeFeature&) {
    m_ready = false;
    m_waitingPlayersText->SetText("");
    if (Network::IsSinglePlayer()) return;
    StartRoutine(CountPlayers());
    KeepWaiting();
}

Routine HUDWaitingForPlayers::CountPlayers() {
    auto& game = GetService<GameService>();
    while (game.Match() && !GetService<ZoneService>().ActiveZone()) {
        const int joined = Count(game.Match()->Players());
        const int expected = game.Configuration().playerCount;
        m_waitingPlayersText->SetText(joined < expected ? fmt::format("{} / {} PLAYERS JOINED", joined, expected) : "");
        if (joined >= expected) GetGoing();
        co_await NextFrame();
    }
    // The run may also begin short-handed, after someone has left.
    m_waitingPlayersText->SetText("");
    GetGoing();
}

void HUDWaitingForPlayers::KeepWaiting() {
    if (m_ready || !IsActiveAndEnabled()) return;
    GetService<UserInterfaceService>().DynamicMessageController()->ShowMessage(
        DynamicMessageType::WAITING, 0, {}, [self = Ref<HUDWaitingForPlayers>(this)](DynamicMessageEntry&) {
            if (self) self->KeepWaiting();
        });
}

void HUDWaitingForPlayers::GetGoing() {
    if (std::exchange(m_ready, true)) return;
    GetService<UserInterfaceService>().DynamicMessageController()->ShowMessage(
        DynamicMessageType::LETS_GO, 0, {}, [](DynamicMessageEntry&) { cue::Broadcast(cue::PLAYERS_READY); });
}

} // namespace vx::game
