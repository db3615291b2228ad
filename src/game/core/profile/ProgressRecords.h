#pragma once

#include "game/core/profile/IPlayerProfileData.h"
#include "game/core/profile/InventoryData.h"
#include "game/core/profile/Talent.h"

namespace vx::game {

// The owned items, oldest first.
struct InventoryProfileData : IPlayerProfileData {
    static void Describe(TypeBuilder<InventoryProfileData>& type);

    std::vector<InventoryData> m_items{
        {.m_key = "inv_weapon_assault_rifle", .m_slot = EquipmentSlots::Weapon, .m_equipped = true}};
};

// A bought level whose price may not have been paid yet. See TalentService::BuyNextLevel.
struct TalentPurchase {
    static void Describe(TypeBuilder<TalentPurchase>& type);

    bool open = false;
    int coinsBefore = 0;
    int price = 0;
};

struct TalentProfileData : IPlayerProfileData {
    static void Describe(TypeBuilder<TalentProfileData>& type);
    void Repair() override;

    std::vector<Talent> m_talents;
    TalentPurchase m_purchase;
};

} // namespace vx::game
