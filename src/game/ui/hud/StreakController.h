#pragma once

#include "engine/scene/Component.h"
#include "game/ui/hud/HudParts.h"

namespace vx {
class Text;
}

namespace vx::game {

// The local player's kill count with a word of praise. It slides in at the first kill, and jumps at each further one.
class StreakController : public Component, public IMatchPlayerHud, public IZoneHud {
public:
    static void Describe(TypeBuilder<StreakController>& type);

    void AttachPlayer(IMatchPlayer& player) override;
    void DetachPlayer(IMatchPlayer& player) override;
    void AttachZone(ZoneGameModeFeature&) override {}
    void DetachZone(ZoneGameModeFeature&) override { Hide(); }

    void Hide();
    void IncreaseStreak(int streak, int previousStreak);

private:
    Ref<GameObject> m_backgroundHolder;
    Ref<Text> m_streakText, m_streakNumberText, m_streakMessageText;
    std::vector<std::string> m_streakMessages; // by streak; the last one stands for all that follow
};

} // namespace vx::game
