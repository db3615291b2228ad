/*
 * Turns each change of the attached player's Killstreak into text and motion. AttachPlayer
 * subscribes IncreaseStreak and hides the widget. From then on the active flag of the background
 * holder tells a first kill, which slides the widget in, from a further one, which swells the
 * number. A streak below 1 hides it again, so the next kill slides in anew.
 */
#include "game/ui/hud/StreakController.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/ui/Text.h"
#include "game/flow/match/IMatchPlayer.h"
#include "game/ui/hud/WidgetMotion.h"

namespace vx::game {

constexpr int KILLS_PER_MILESTONE = 10;

void StreakController::Describe(TypeBuilder<StreakController>& type) {
    type.Field("m_backgroundHolder", &StreakController::m_backgroundHolder)
        .Field("m_streakText", &StreakController::m_streakText)
        .Field("m_streakNumberText", &StreakController::m_streakNumberText)
        .Field("m_streakMessageText", &StreakController::m_streakMessageText)
        .Field("m_streakMessages", &StreakController::m_streakMessages);
}

void StreakController::AttachPlayer(IMatchPlayer& player) {
    player.Killstreak.Changed.Add(this, &StreakController::IncreaseStreak);
    Hide();
}

void StreakController::DetachPlayer(IMatchPlayer& player) { player.Killstreak.Changed.RemoveAll(this); }

void StreakController::Hide() {
    m_backgroundHolder->SetActive(false);
    m_streakText->SetText("KILLS: ");
    m_streakNumberText->SetText("");
    m_streakMessageText->SetText("");
}

void StreakController::IncreaseStreak(int streak, int) {
    if (streak < 1) return Hide();
    m_streakNumberText->SetText(std::to_string(streak));
    if (!m_streakMessages.empty()) {
        // The streak itself is the index, held to the last entry: with 4 messages, streak 2 picks
        // entry 2 and streak 9 picks entry 3. The check above keeps an empty list from giving
        // index -1.
        m_streakMessageText->SetText(m_streakMessages[std::min(streak, Count(m_streakMessages) - 1)]);
    }

    if (!m_backgroundHolder->IsActiveSelf()) {
        m_backgroundHolder->SetActive(true);
        SlideIn(Object(), ScreenEdge::Right, 0);
    } else if (streak % KILLS_PER_MILESTONE == 0) {
        Swell(m_streakNumberText->Object(), 2, 0.2f).SetEase(Ease::InOutSine);
    } else {
        // The 0.5 is the amount, not the time, which is left at Swell's default.
        Swell(m_streakNumberText->Object(), 0.5f).SetEase(Ease::InOutSine);
    }
}

} // namespace vx::game
