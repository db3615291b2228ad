#pragma once

#include "engine/scene/Component.h"
#include "game/ui/hud/HudParts.h"

namespace vx {
class Text;
}

namespace vx::game {

class IMatch;
class PlayerWaitingStatusController;

// Counts the players of a networked match as they join, lists them, and gives the signal to start once all of them are
// there, or once the host starts with those who are.
class HUDWaitingForPlayers : public Component, public IZoneHud {
public:
    static void Describe(TypeBuilder<HUDWaitingForPlayers>& type);

    void AttachZone(ZoneGameModeFeature& feature) override;
    void DetachZone(ZoneGameModeFeature&) override { StopAllRoutines(); }

private:
    Routine CountPlayers();
    void KeepWaiting();
    void GetGoing();
    void ShowLineUp(const IMatch& match, int expected);

    Ref<Text> m_waitingPlayersText;
    std::vector<Ref<PlayerWaitingStatusController>> m_playerStatuses; // one for each place in the team
    bool m_ready = false;
};

} // namespace vx::game
