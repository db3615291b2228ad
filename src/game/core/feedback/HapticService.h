#pragma once

#include "engine/content/Asset.h"

namespace vx::game {

class PlayerProfileService;

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

// Short vibrations, unless the player has switched them off in the settings.
class HapticService : public Service {
public:
    static void Describe(TypeBuilder<HapticService>& type);

    void TriggerHaptic(HapticType type) const;

    // Kept in memory only.
    bool Enabled() const;
    void SetEnabled(bool enabled);

private:
    ServiceRef<PlayerProfileService> m_profileService;
    std::string m_weakMotorModel; // the device on which a selection pulse is too faint to feel
};

} // namespace vx::game
