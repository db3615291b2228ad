#include "game/core/profile/ProgressRecords.h"

#include "engine/base/Describe.h"

namespace vx::game {

void InventoryProfileData::Describe(TypeBuilder<InventoryProfileData>& type) {
    type.Field("m_items", &InventoryProfileData::m_items);
}

void TalentProfileData::Describe(TypeBuilder<TalentProfileData>& type) {
    type.Field("m_talents", &TalentProfileData::m_talents);
}

} // namespace vx::game
