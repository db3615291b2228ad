/*
 * Spends experience on levels, one threshold at a time, then reports what is left.
 */
#include "game/progression/results/Experience.h"

#include "engine/base/Collections.h"
#include "game/progression/XPData.h"

namespace vx::game {

void Experience::SetValue(int value) {
    if (value == m_value) return;
    m_value = value;
    while (m_value >= ExperienceRequiredForNextLevel()) {
        // Read before the level rises. With thresholds 10 and 20, a value of 35 ends at level 2
        // with 5 left.
        const int threshold = ExperienceRequiredForNextLevel();
        LevelChanged(++m_level);
        m_value -= threshold;
    }
    ValueChanged(m_value);
}

int Experience::MaximumLevel() const { return MatchXPData ? Count(MatchXPData->XPLevels()) : 0; }

int Experience::ExperienceRequiredForNextLevel() const {
    return IsLevelMaximum() ? std::numeric_limits<int>::max() : MatchXPData->XPLevels()[m_level];
}

} // namespace vx::game
