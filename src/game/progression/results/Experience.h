#pragma once

#include "engine/base/Multicast.h"
#include "engine/base/Ref.h"

namespace vx::game {

class XPData;

// A level counter over a table of thresholds: experience that reaches the next threshold lifts the level and is spent
// on it. The match player and the results screen count their own levels; this is the counter for anything else.
class Experience : public Tracked {
public:
    // None is a table without thresholds, which no experience ever climbs.
    Ref<XPData> MatchXPData;

    int Value() const { return m_value; }
    int Level() const { return m_level; }
    // Levels up as often as the value pays for, then reports the value that is left.
    void SetValue(int value);

    int MaximumLevel() const;
    bool IsLevelMaximum() const { return m_level >= MaximumLevel(); }
    int ExperienceRequiredForNextLevel() const;

    Multicast<int> ValueChanged;
    Multicast<int> LevelChanged;

private:
    int m_value = 0;
    int m_level = 0;
};

} // namespace vx::game
