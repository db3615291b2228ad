#pragma once

#include "game/combat/modifiers/ModifierController.h"
#include "game/combat/modifiers/ModifierDataBlob.h"
#include "game/core/badges/NotificationService.h"
#include "game/core/blocks/ArrayData.h"
#include "game/core/profile/Talent.h"

namespace vx {
class Sprite;
}

namespace vx::game {

// A permanent bonus to one statistic, bought level by level with coins.
struct TalentData {
    static void Describe(TypeBuilder<TalentData>& type);

    int LevelCount() const { return static_cast<int>(m_modifierData.m_modifiersAtLevel.size()); }

    std::string m_name;
    Ref<Sprite> m_icon;
    std::string m_description;
    std::string m_profileKey;
    ModifierData m_modifierData;
    std::vector<int> m_costs; // of rising from each level; the last one is never paid
    bool m_percent = false;
    NotificationId m_notificationID = NotificationId::None;
    int m_playerLevelUnlock = 0;
};

// Every talent, in the order they are shown. No two change the same statistic.
class TalentArrayData : public ArrayData<TalentData> {
    void OnLoaded() override;
};

// One talent as the player has it now.
struct TalentInstance {
    bool MaxLevel() const { return level == data.LevelCount() - 1; }
    int Cost() const { return data.m_costs.at(level); }
    float GetValueAtLevel(float baseValue) const { return ModifierAt(level)->ModifyBaseValue(baseValue); }
    float GetValueAtNextLevel(float baseValue) const {
        return ModifierAt(MaxLevel() ? level : level + 1)->ModifyBaseValue(baseValue);
    }
    NotificationId GetNotificationId() const { return data.m_notificationID; }
    SharedModifier ModifierAt(int atLevel) const;

    const TalentData& data;
    int level;
};

// The player's talents. Their levels live in the profile and nowhere else; one that is out of range reads as the
// nearest level that exists.
class TalentService : public Service {
public:
    static void Describe(TypeBuilder<TalentService>& type);

    const std::vector<TalentData>& Talents() const;
    std::vector<TalentInstance> Instances() const;
    // The modifiers of all talents, for the player's actor.
    ModifierController ModifierService() const;

    // Null for an unknown key, where the other look-ups throw.
    const TalentData* GetTalentData(std::string_view profileKey) const;
    TalentInstance GetTalentInstance(std::string_view modifierKey) const;
    int GetTalentLevel(std::string_view profileKey) const { return InstanceOf(KnownTalent(profileKey)).level; }
    int GetTalentUnlockLevel(std::string_view profileKey) const { return KnownTalent(profileKey).m_playerLevelUnlock; }
    void SetTalentLevel(std::string_view profileKey, int level);
    // Raises the talent by one level for its price; false when it is at its last level or the coins do not reach.
    //
    // The level and the coins are in separate files, and the game can be stopped between any two writes. So the level
    // is written first, with a note of the coins the player had and the price; the price is then taken, and the note
    // dropped. A start that finds the note takes the price if the coins are still those of the note.
    bool BuyNextLevel(std::string_view profileKey);

    bool CanAffordAnyTalent() const;
    // Switches each talent's badge on or off.
    void SetAffordableTalents() const;

private:
    void OnEnable() override;
    void SettlePurchase();
    const TalentData& KnownTalent(std::string_view profileKey) const;
    TalentInstance InstanceOf(const TalentData& data) const;
    Talent& RecordOf(const TalentData& data) const;
    bool IsAffordable(const TalentData& data) const;

    ServiceRef<PlayerProfileService> m_playerProfileService;
    Ref<TalentArrayData> m_talentArrayData;
};

} // namespace vx::game
