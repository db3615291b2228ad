#include "game/flow/modes/LineUp.h"

#include "engine/replication/Network.h"
#include "game/actors/teams/TeamModel.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/flow/match/MatchController.h"
#include "game/flow/modes/IGameMode.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneService.h"
#include "game/network/NetworkService.h"
#include "game/network/ProtocolTokens.h"
#include "game/ui/hud/HudParts.h"
#include "game/ui/lobby/LobbyButtons.h"

namespace vx::game {

LineUp::LineUp(MatchController& match, IGameMode& mode, bool isHost) : m_match(match), m_mode(mode) {
    m_match->PlayerCreated.Add(this, &LineUp::OnPlayerCreated);
    m_match->PlayerDestroyed.Add(this, &LineUp::OnPlayerDestroyed);
    m_match->ExpectedPlayersFell.Add(this, &LineUp::OnExpectedPlayersFell);
    // Once a zone is entered the run is under way, and nobody joins it any more.
    m_zoneService->ActiveZoneChanged.Add(this, [this] { m_networkService->SetMatchStarted(true); });
    if (!isHost) return;
    m_networkService->ClientLost.Add(this, &LineUp::OnClientLost);
    if (const auto readyUp = m_match->Hud()->HudObject().GetComponentInChildren<ReadyUpButtonController>()) {
        readyUp->Attach(mode);
    }
}

void LineUp::Close() {
    m_networkService->SetMatchStarted(true);
    m_match->CloseLineUp();
}

// A newcomer takes the place of someone who left, and is no longer among those who have gone.
void LineUp::OnPlayerCreated(IMatch&, IMatchPlayer& player) { std::erase(m_slotsLeft, player.SlotIndex()); }

void LineUp::OnPlayerDestroyed(IMatch&, IMatchPlayer& player) { m_slotsLeft.push_back(player.SlotIndex()); }

void LineUp::OnExpectedPlayersFell() {
    if (Network::IsShuttingDown() || m_match->HasEnded()) return;
    if (m_match->AllPlayersGameOver()) return m_match->EndMatch(ENEMY_TEAM);
    // Those who are left may stand where two rooms overlap, and stay in the one they are in.
    const Ref<ZoneController> active = m_zoneService->ActiveZone();
    if (active && active->BoundingVolume().IsFilled()) return;
    for (const auto& zone : m_zoneService->Zones()) zone->BoundingVolume().ActivateIfFilled();
}

// One who was let in but lost before their player came would be waited for in vain, by everyone: the run starts with
// those who are here, as the host's START would. One whose player came and went is counted as having left.
void LineUp::OnClientLost(const Connection& connection) {
    const auto place = connection.acceptToken.As<AcceptProtocolToken>();
    if (std::erase(m_slotsLeft, place ? place->index : -1) > 0) return;
    if (!m_match->IsLineUpClosed() && !Network::IsShuttingDown()) m_mode->StartMatch();
}

} // namespace vx::game
