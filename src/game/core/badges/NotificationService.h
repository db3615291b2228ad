#pragma once

#include "engine/base/Multicast.h"
#include "engine/content/Asset.h"
#include "game/core/profile/IPlayerProfileData.h"

namespace vx::game {

class PlayerProfileService;

// The values index the saved flags, so new ones go at the end.
enum class NotificationId {
    None,
    FTUECompleted,
    TalentsUnlocked,
    EquipmentUnlocked,
    ShopUnlocked,
    BottomBarUnlocked,
    TalentConditioningUnlocked,
    TalentPowerUnlocked,
    TalentRecoveryUnlocked,
    TalentToughnessUnlocked,
    TalentEvasionUnlocked,
    TalentMarksmanUnlocked,
    TalentRateOfFireUnlocked,
    TalentThiefUnlocked,
    TalentArcanistUnlocked,
    TalentMagicianUnlocked,
    TalentPaceUnlocked,
    NewInventoryItemUnlocked,
    LinearModeUnlocked,
    SprawlingModeUnlocked,
    OutrunModeUnlocked,
};

struct NotificationModel : IPlayerProfileData {
    static constexpr std::size_t COUNT = static_cast<std::size_t>(NotificationId::OutrunModeUnlocked) + 1;

    static void Describe(TypeBuilder<NotificationModel>& type);
    void Repair() override;

    std::vector<bool> m_notificationStates = std::vector<bool>(COUNT);
};

// The saved flags behind the badges that mark new content.
class NotificationService : public Service {
public:
    void Initialize();
    bool GetState(NotificationId id) const;
    void SetState(NotificationId id, bool value);

    // Raised by every SetState, also when the flag stays as it was.
    Multicast<NotificationId, bool> OnStateChanged;

private:
    NotificationModel& Model() const;

    ServiceRef<PlayerProfileService> m_playerProfileService;
};

} // namespace vx::game
