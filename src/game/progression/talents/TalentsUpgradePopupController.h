#pragma once

#include "game/core/ui/DialogStackService.h"

namespace vx {
class Image;
class ShineEffect;
class Text;
} // namespace vx

namespace vx::game {

class TalentService;
struct TalentInstance;

// Shows what a talent's statistic is now and would be one level up, and sells that level.
class TalentsUpgradePopupController : public DialogController {
public:
    static void Describe(TypeBuilder<TalentsUpgradePopupController>& type);

    // For the talent that changes this statistic. The popup flies in from its opener.
    void Initialise(std::string modifierKey, const GameObject& opener);
    void ButtonPress();

private:
    TalentInstance Instance() const;
    void SetInformation();
    std::string ValueText(float value) const;
    void UpdateBadges() const;
    Routine Celebrate();

    ServiceRef<TalentService> m_talentService;
    Ref<GameObject> m_backgroundHolder;
    Ref<Image> m_talentIcon;
    Ref<Button> m_upgradeButton;
    Ref<ShineEffect> m_shine;
    Ref<Text> m_titleText, m_descriptionText, m_existingLevelText, m_costText;
    Ref<Text> m_currentLevelText, m_currentValueText, m_nextLevelText, m_nextValueText;
    Ref<AudioClip> m_confirmAudioClip, m_negativeButtonPressedAudioClip;

    std::string m_modifierKey;
    float m_baseValue = 0; // with the player's gear, without talents
    bool m_buttonPressed = false;
};

} // namespace vx::game
