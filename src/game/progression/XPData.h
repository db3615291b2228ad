#pragma once

#include "engine/content/Asset.h"

namespace vx::game {

// A table of experience thresholds: entry L is what it takes to rise from level L to the next.
class XPData : public Asset {
public:
    static void Describe(TypeBuilder<XPData>& type);

    const std::vector<int>& XPLevels() const { return m_XPLevels; }
    // Past the end of the table the last threshold holds.
    int Threshold(int level) const;
    int MaxXPGainPerRoom() const { return m_maxXPGainPerRoom; }

private:
    std::vector<int> m_XPLevels;
    int m_maxXPGainPerRoom = 0;
};

} // namespace vx::game
