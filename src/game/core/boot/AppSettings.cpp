/*
 * Reads the player's profile each time the component is enabled and sets the device's frame limit:
 * 60, or 0 when the profile unlocks the rate.
 */
#include "game/core/boot/AppSettings.h"

#include "engine/platform/Device.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"

namespace vx::game {
namespace {

constexpr int TARGET_FRAME_RATE = 60;

} // namespace

void AppSettings::ApplyFrameRate() {
    const bool unlocked = GetService<PlayerProfileService>().Load<PlayerProfileData>().m_unlockFPS;
    Device::Current().frameRateLimit = unlocked ? 0 : TARGET_FRAME_RATE;
}

} // namespace vx::game
