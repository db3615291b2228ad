/*
 * Describes the experience table's fields and looks up thresholds by level.
 */
#include "game/progression/XPData.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"

namespace vx::game {

void XPData::Describe(TypeBuilder<XPData>& type) {
    type.Field("m_XPLevels", &XPData::m_XPLevels).Field("m_maxXPGainPerRoom", &XPData::m_maxXPGainPerRoom);
}

// Clamps the level to the table: with 3 entries, level 5 reads entry 2 and level -1 reads entry 0.
// An empty table gives index 0, where at() throws.
int XPData::Threshold(int level) const { return m_XPLevels.at(std::max(0, std::min(level, Count(m_XPLevels) - 1))); }

} // namespace vx::game
