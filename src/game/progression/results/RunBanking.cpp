/*
 * Pays a finished run into the player's profile in a way that lets the call be repeated.
 * OpenAccount notes how the profile and the inventory stood beforehand and saves that with the
 * run; BankItems and BankProfile then compare the present state with those notes to see what is
 * still owed. The results screen reads the same account to replay the gains.
 */
#include "game/progression/results/RunBanking.h"

#include "engine/base/Collections.h"
#include "game/core/blocks/ValueMath.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/progression/XPData.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/talents/TalentService.h"
#include "game/ui/frontend/MenuTools.h"

namespace vx::game {
namespace {

// The talent's value is a percentage of the run's coins. Rounding up makes every level of it worth something.
int ThiefBonus(int coins) {
    const auto& talents = GetService<TalentService>();
    const TalentData& thief = *talents.GetTalentData("Thief");
    const double percent = talents.GetTalentInstance(thief.m_modifierData.m_modifierKey).GetValueAtLevel(0);
    // 10 percent of 25 coins is 2.5, which pays 3.
    return static_cast<int>(std::ceil(coins * percent / 100));
}

void OpenAccount(PostMatchPlayerProfileData& run, const XPData& levels) {
    const PlayerProfileData& profile = Profile();
    // At level 0 the gain is the first threshold and not the run's own MetaXP, so the bar has a
    // full level to rack up.
    run.Account = {.opened = true,
                   .adventuresBefore = profile.m_numAdventuresCompleted,
                   .levelBefore = profile.m_playerLevel,
                   .xpBefore = profile.m_playerXP,
                   .xpGained = profile.m_playerLevel == 0 ? levels.Threshold(0) : run.MetaXP,
                   .thiefBonus = ThiefBonus(run.m_coins)};
    for (const InventoryData& item : RunLoot()) {
        run.Account.itemsBefore.push_back(GetService<InventoryService>().GetItemCount(item.m_key));
    }
    GetService<PlayerProfileService>().Save(run);
}

void BankItems(const PostMatchPlayerProfileData& run) {
    auto& inventory = GetService<InventoryService>();
    auto& badges = GetService<NotificationService>();
    const std::vector<InventoryData>& loot = RunLoot();
    // Loot and noted counts are paired by index, so the list must keep its order; the shorter of
    // the two sets the end.
    for (std::size_t i = 0; i < std::min(loot.size(), run.Account.itemsBefore.size()); ++i) {
        const InventoryData& item = loot[i];
        if (!inventory.GetItemFromKey(item.m_key)) continue;
        // With 4 noted and 4 held the item is still owed; with 4 noted and 6 held it is not.
        if (inventory.GetItemCount(item.m_key) == run.Account.itemsBefore[i]) {
            inventory.AddInventoryItemToProfile(item.m_key, item.m_count, true);
        }
        // Outside the check, so an item added by an earlier call has its badges set too.
        badges.SetState(NotificationId::EquipmentUnlocked, true);
        badges.SetState(NotificationId::NewInventoryItemUnlocked, true);
    }
}

void BankProfile(const PostMatchPlayerProfileData& run, const XPData& levels) {
    PlayerProfileData& profile = Profile();
    // The count rises in the same save as the coins and the experience, so a changed count means
    // they are in.
    if (profile.m_numAdventuresCompleted != run.Account.adventuresBefore) return;
    // The first run is worth a level and a good part of the next, whatever it earned.
    if (profile.m_playerLevel == 0) profile.m_playerXP = levels.Threshold(0) + levels.Threshold(1) / 4;
    profile.m_numAdventuresCompleted = SaturatingAdd(profile.m_numAdventuresCompleted, 1);
    profile.m_playerXP = SaturatingAdd(profile.m_playerXP, run.Account.xpGained);
    profile.m_coins = SaturatingAdd(profile.m_coins, SaturatingAdd(run.m_coins, run.Account.thiefBonus));
    profile.m_ftueCompleted = true;
    while (profile.m_playerLevel < Count(levels.XPLevels()) &&
           profile.m_playerXP >= levels.Threshold(profile.m_playerLevel)) {
        profile.m_playerXP -= levels.Threshold(profile.m_playerLevel++);
        AnalyticsService::LevelUpEvent(profile.m_playerLevel);
    }
    SaveProfile();
}

} // namespace

// A result written by an earlier version of the game leaves the loot list in the saved run, which is that run's until
// the result is deleted.
const std::vector<InventoryData>& RunLoot() {
    auto& store = GetService<PlayerProfileService>();
    const PostMatchPlayerProfileData& run = store.Load<PostMatchPlayerProfileData>();
    return run.HoldsLoot ? run.Loot : store.Load<MatchProfileData>().playerMatchProfileData.m_lootItems;
}

void BankRun(PostMatchPlayerProfileData& run, const XPData& levels) {
    // Opened once per run: a second account would note a state that already includes the rewards,
    // and they would be paid twice.
    if (!run.Account.opened) OpenAccount(run, levels);
    BankItems(run);
    BankProfile(run, levels);
}

} // namespace vx::game
