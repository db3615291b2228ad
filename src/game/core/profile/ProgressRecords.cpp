#include "game/core/profile/ProgressRecords.h"

#include "engine/base/Describe.h"

namespace vx::game {

void InventoryProfileData::Describe(TypeBuilder<InventoryProfileData>& type) {
    type.Field("m_items", &InventoryProfileData::m_items);
}

void TalentPurchase::Describe(TypeBuilder<TalentPurchase>& type) {
    type.Field("open", &TalentPurchase::open)
        .Field("coinsBefore", &TalentPurchase::coinsBefore)
        .Field("price", &TalentPurchase::price);
}

void TalentProfileData::Describe(TypeBuilder<TalentProfileData>& type) {
    type.Field("m_talents", &TalentProfileData::m_talents).Field("m_purchase", &TalentProfileData::m_purchase);
}

// A price below nothing would be paid out to the player when the purchase is settled.
void TalentProfileData::Repair() { m_purchase.price = std::max(m_purchase.price, 0); }

} // namespace vx::game
