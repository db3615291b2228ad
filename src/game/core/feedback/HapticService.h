#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace vx::game {

class PlayerProfileService;

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

// Keeps the rumble motors open while it is enabled.
class HapticsPluginController : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

// Short vibrations, unless the player has switched them off in the settings.
class HapticService : public Service {
public:
    static void Describe(TypeBuilder<HapticService>& type);

    void TriggerHaptic(HapticType type);
    // The first pulse in a scene makes the controller, and with it asks what the device is.
    void AllocateHapticsController();

    // Kept in memory only.
    bool Enabled() const;
    void SetEnabled(bool enabled);

private:
    ServiceRef<PlayerProfileService> m_profileService;
    std::string m_weakMotorModel; // the device on which a selection pulse is too faint to feel
    Ref<HapticsPluginController> m_controller;
    bool m_weakMotor = false;
};

} // namespace vx::game
