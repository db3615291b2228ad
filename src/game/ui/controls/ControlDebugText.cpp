/*
 * Reads the profile anew in each Update, so a changed setting or dead zone shows up without any
 * message.
 */
#include "game/ui/controls/ControlDebugText.h"

#include "engine/base/Describe.h"
#include "engine/ui/Text.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/flow/GameService.h"
#include "game/ui/controls/Joystick.h"

namespace vx::game {

void ControlDebugText::Describe(TypeBuilder<ControlDebugText>& type) {
    type.Field("m_joystick", &ControlDebugText::m_joystick);
}

void ControlDebugText::Update() {
    const PlayerProfileData& profile = GetService<GameService>().PlayerProfile();
    Text& label = *GetComponent<Text>();
    // Only the label is disabled, not its object, so Update keeps running and can turn the label
    // on again.
    label.SetEnabled(profile.m_showControlDebugInfo);
    if (!label.IsEnabled()) return;
    label.SetText(fmt::format("Stick {:.2f}, {:.2f}\nDead zones {:.2f} / {:.2f}", m_joystick->Horizontal(),
                              m_joystick->Vertical(), profile.m_innerDeadzone, profile.m_outerDeadzone));
}

} // namespace vx::game
