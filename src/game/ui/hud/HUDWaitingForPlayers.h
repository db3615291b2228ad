#pragma once

#include "engine/scene/Component.h"
#include "game/ui/hud/HudParts.h"

namespace vx {
class Text;
}

namespace vx::game {

// Counts the players of a networked match as they join, and gives the signal to start once all of them are there.
class HUDWaitingForPlayers : public Component, public IZoneHud {
public:
    static void Describe(TypeBuilder<HUDWaitingForPlayers>& type);

    void AttachZone(ZoneGameModeFeature& feature) override;
    void DetachZone(ZoneGameModeFeature&) override { StopAllRoutines(); }

private:
    Routine CountPlayers();
    void KeepWaiting();
    void GetGoing();

    Ref<Text> m_waitingPlayersText;
    bool m_ready = false;
};

} // namespace vx::game
