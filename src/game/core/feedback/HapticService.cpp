/*
 * Turns a haptic type into a rumble of fixed strength and length, looked up in a table by the
 * type's number. The service creates its controller on demand, and the controller holds the rumble
 * for as long as it is enabled.
 */
#include "game/core/feedback/HapticService.h"

#include "engine/base/Collections.h"
#include "engine/base/Describe.h"
#include "engine/platform/Device.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/profile/SettingsRecords.h"

namespace vx::game {
namespace {

struct Pulse {
    float strength;
    float seconds;
};

// In the order of HapticType.
constexpr std::array<Pulse, 7> PULSES{
    {{0.2f, 0.02f}, {0.6f, 0.12f}, {0.7f, 0.18f}, {1, 0.3f}, {0.3f, 0.03f}, {0.6f, 0.05f}, {1, 0.08f}}};

} // namespace

void HapticService::Describe(TypeBuilder<HapticService>& type) {
    type.Field("m_weakMotorModel", &HapticService::m_weakMotorModel);
}

void HapticsPluginController::OnEnable() { Device::Current().HoldRumble(true); }

void HapticsPluginController::OnDisable() { Device::Current().HoldRumble(false); }

void HapticService::TriggerHaptic(HapticType type) {
    if (!m_profileService->Load<PlayerProfileData>().m_hapticEnabled) return;
    // Has to come before the lookup, as it sets m_weakMotor.
    AllocateHapticsController();
    // On the weak motor model a Selection plays as MediumImpact, entry 5: strength 0.6 for 0.05
    // seconds in place of 0.2 for 0.02.
    const int index = static_cast<int>(type == HapticType::Selection && m_weakMotor ? HapticType::MediumImpact : type);
    // None is 7, one past the last entry, so it gives no pulse.
    if (HasIndex(PULSES, index)) Device::Current().Rumble(PULSES[index].strength, PULSES[index].seconds);
}

void HapticService::AllocateHapticsController() {
    if (m_controller) return;
    m_controller = GameObject::Create("HapticsPluginController").AddComponent<HapticsPluginController>();
    m_weakMotor = !m_weakMotorModel.empty() && Device::Model() == m_weakMotorModel;
}

bool HapticService::Enabled() const { return m_profileService->Load<HapticServicePlayerProfileData>().m_enabled; }

void HapticService::SetEnabled(bool enabled) {
    m_profileService->Load<HapticServicePlayerProfileData>().m_enabled = enabled;
}

} // namespace vx::game
