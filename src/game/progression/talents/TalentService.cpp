/*
 * Keeps the player's talent levels, sells the next ones for coins and turns them into modifiers.
 * The definitions come from an asset and the levels from the saved TalentProfileData, joined by
 * profile key in RecordOf; InstanceOf pairs the two for the other methods. Level and coins are
 * saved in separate records, so BuyNextLevel stores the new level with a note of the price, and
 * SettlePurchase takes the coins and clears the note. OnEnable settles a note that an earlier
 * session left open.
 */
#include "game/progression/talents/TalentService.h"

#include "engine/base/Collections.h"
#include "engine/render/Sprite.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/profile/ProgressRecords.h"

#include <set>

namespace vx::game {

void TalentData::Describe(TypeBuilder<TalentData>& type) {
    type.Field("m_name", &TalentData::m_name)
        .Field("m_icon", &TalentData::m_icon)
        .Field("m_description", &TalentData::m_description)
        .Field("m_profileKey", &TalentData::m_profileKey)
        .Field("m_modifierData", &TalentData::m_modifierData)
        .Field("m_costs", &TalentData::m_costs)
        .Field("m_percent", &TalentData::m_percent)
        .Field("m_notificationID", &TalentData::m_notificationID)
        .Field("m_playerLevelUnlock", &TalentData::m_playerLevelUnlock);
}

void TalentArrayData::OnLoaded() {
    std::set<std::string> statistics;
    for (const TalentData& talent : Data()) {
        const std::string& statistic = talent.m_modifierData.m_modifierKey;
        // GetTalentInstance returns the first talent with a given statistic, so a second one with
        // the same key would never be found.
        if (!statistics.insert(statistic).second) Fail("two talents change {}", statistic);
        // At least one level is needed because levels are clamped between 0 and LevelCount() - 1,
        // and std::clamp is undefined when the upper bound is below the lower.
        if (talent.LevelCount() == 0 || Count(talent.m_costs) != talent.LevelCount()) {
            Fail("{} needs one cost for each of its levels", talent.m_profileKey);
        }
    }
}

// A level outside the list throws. Instances made by InstanceOf carry a clamped level.
SharedModifier TalentInstance::ModifierAt(int atLevel) const {
    const ModifierData& modifier = data.m_modifierData;
    return MakeModifier(modifier.m_modifierType, modifier.m_modifierKey, modifier.m_modifiersAtLevel.at(atLevel));
}

void TalentService::Describe(TypeBuilder<TalentService>& type) {
    type.Field("m_talentArrayData", &TalentService::m_talentArrayData);
}

void TalentService::OnEnable() {
    auto& record = m_playerProfileService->Load<TalentProfileData>();
    const std::size_t stored = record.m_talents.size();
    // Called for its side effect: it adds a record for each talent that has none. The profile is
    // then saved only if the list grew.
    for (const TalentData& talent : Talents()) RecordOf(talent);
    if (record.m_talents.size() != stored) m_playerProfileService->Save(record);
    SettlePurchase();
}

const std::vector<TalentData>& TalentService::Talents() const { return m_talentArrayData->Data(); }

std::vector<TalentInstance> TalentService::Instances() const {
    std::vector<TalentInstance> instances;
    for (const TalentData& talent : Talents()) instances.push_back(InstanceOf(talent));
    return instances;
}

// Builds a new controller from the levels of this moment, so one fetched before a purchase does
// not follow it.
ModifierController TalentService::ModifierService() const {
    ModifierController modifiers;
    for (const TalentInstance& talent : Instances()) {
        modifiers.RegisterModifier(talent.data.m_modifierData.m_modifierKey, talent.ModifierAt(talent.level));
    }
    return modifiers;
}

// Takes the profile key and gives null for an unknown one, whereas GetTalentInstance takes the
// modifier key and fails.
const TalentData* TalentService::GetTalentData(std::string_view profileKey) const {
    const auto talent = std::ranges::find(Talents(), profileKey, &TalentData::m_profileKey);
    return talent == Talents().end() ? nullptr : &*talent;
}

TalentInstance TalentService::GetTalentInstance(std::string_view modifierKey) const {
    for (const TalentData& talent : Talents()) {
        if (talent.m_modifierData.m_modifierKey == modifierKey) return InstanceOf(talent);
    }
    Fail("no talent changes {}", modifierKey);
}

// Sets the level without touching coins. With five levels, 9 is stored as 4 and -1 as 0.
void TalentService::SetTalentLevel(std::string_view profileKey, int level) {
    const TalentData& talent = KnownTalent(profileKey);
    RecordOf(talent).m_level = std::clamp(level, 0, talent.LevelCount() - 1);
    m_playerProfileService->Save<TalentProfileData>();
}

bool TalentService::BuyNextLevel(std::string_view profileKey) {
    // This instance keeps the level and price from before the purchase, which the steps below need
    // for the note and for undoing a failed save.
    const TalentInstance talent = InstanceOf(KnownTalent(profileKey));
    const int coins = m_playerProfileService->Load<PlayerProfileData>().m_coins;
    if (talent.MaxLevel() || coins < talent.Cost()) return false;
    auto& record = m_playerProfileService->Load<TalentProfileData>();
    RecordOf(talent.data).m_level = talent.level + 1;
    // Level and note go out in one save, so neither is stored without the other. Buying level 3
    // for 120 with 500 coins notes 500 and 120.
    record.m_purchase = {.open = true, .coinsBefore = coins, .price = talent.Cost()};
    if (!m_playerProfileService->Save(record)) {
        // Nothing was stored, so the level and the note in memory are put back, or a later save
        // would hand out the level unpaid.
        RecordOf(talent.data).m_level = talent.level;
        record.m_purchase = {};
        return false;
    }
    SettlePurchase();
    return true;
}

// Coins that differ from the note were paid already. A profile that could not be read is not paid into.
void TalentService::SettlePurchase() {
    auto& record = m_playerProfileService->Load<TalentProfileData>();
    // An open note stays in place while there is no profile to charge.
    if (!record.m_purchase.open || !m_playerProfileService->Exists<PlayerProfileData>()) return;
    auto& profile = m_playerProfileService->Load<PlayerProfileData>();
    if (profile.m_coins == record.m_purchase.coinsBefore) {
        // Charges the noted price, since the level has already risen and the talent's own cost is
        // now that of the step after.
        profile.TryAdjustResource(ResourceType::Coins, -record.m_purchase.price);
        if (!m_playerProfileService->Save(profile)) return; // the note stays for the next start
    }
    // The note goes last. If the game stops before this save, the next start finds 380 coins
    // against the noted 500, takes nothing more and only clears it.
    record.m_purchase = {};
    m_playerProfileService->Save(record);
}

bool TalentService::CanAffordAnyTalent() const {
    return std::ranges::any_of(Talents(), [this](const TalentData& talent) { return IsAffordable(talent); });
}

void TalentService::SetAffordableTalents() const {
    auto& badges = GetService<NotificationService>();
    // Each badge is set either way, so one that is no longer affordable goes out again.
    for (const TalentData& talent : Talents()) badges.SetState(talent.m_notificationID, IsAffordable(talent));
}

const TalentData& TalentService::KnownTalent(std::string_view profileKey) const {
    const TalentData* talent = GetTalentData(profileKey);
    if (!talent) Fail("there is no talent {}", profileKey);
    return *talent;
}

TalentInstance TalentService::InstanceOf(const TalentData& data) const {
    // A stored level can exceed a list that has since become shorter: a 7 with five levels is read
    // as 4, while the record keeps its 7.
    return {data, std::clamp(RecordOf(data).m_level, 0, data.LevelCount() - 1)};
}

// Adds a missing record in memory although the method is const, and leaves saving to the caller.
// Adding may move the whole list, so a reference from an earlier call should not be kept across
// this one.
Talent& TalentService::RecordOf(const TalentData& data) const {
    std::vector<Talent>& talents = m_playerProfileService->Load<TalentProfileData>().m_talents;
    const auto stored = std::ranges::find(talents, data.m_profileKey, &Talent::m_key);
    return stored != talents.end() ? *stored : talents.emplace_back(Talent{data.m_profileKey});
}

// The player's level has to reach the talent's unlock level as well; coins alone do not light a
// badge.
bool TalentService::IsAffordable(const TalentData& data) const {
    const auto& profile = m_playerProfileService->Load<PlayerProfileData>();
    return profile.m_playerLevel >= data.m_playerLevelUnlock &&
           profile.CanAffordResource(ResourceType::Coins, InstanceOf(data).Cost());
}

} // namespace vx::game
