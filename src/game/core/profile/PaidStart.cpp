#include "game/core/profile/PaidStart.h"

#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"

namespace vx::game {

void SettlePaidStart() {
    auto& store = GetService<PlayerProfileService>();
    PlayerProfileData& profile = store.Load<PlayerProfileData>();
    if (!std::exchange(profile.m_startPaidFor, false)) return;
    store.Save(profile);
}

// The refund and the end of the note are one write, so a kill cannot pay back twice.
void RefundUnbegunStart() {
    auto& store = GetService<PlayerProfileService>();
    PlayerProfileData& profile = store.Load<PlayerProfileData>();
    if (!profile.m_startPaidFor) return;
    if (!store.Exists<MatchProfileData>() || !store.Load<MatchProfileData>().SaveDataExists()) {
        profile.TryAdjustResource(ResourceType::Energy, PlayerProfileData::ENERGY_COST);
        // Full again, it waits for no point.
        if (profile.m_energy == PlayerProfileData::MAX_ENERGY) profile.SetEnergyDeadline();
    }
    SettlePaidStart();
}

} // namespace vx::game
