#pragma once

#include "game/core/ui/ScreenService.h"

namespace vx {
class AudioClip;
class Image;
class Text;
} // namespace vx

namespace vx::game {

class NotificationController;
class TalentService;
class TalentsUpgradePopupController;
struct TalentInstance;

// The tile of one talent: its level and price, or its lock. It opens the upgrade popup.
class TalentButtonController : public Component {
public:
    static void Describe(TypeBuilder<TalentButtonController>& type);

    // Shows the talent that changes this statistic, and turns into view after the delay.
    void SetInformation(std::string modifierKey, float delay);
    bool Unlocked() const;
    void ButtonPress();

private:
    TalentInstance Instance() const;
    void ShowLevelAndCost();

    ServiceRef<TalentService> m_talentService;
    Ref<Image> m_buttonImage, m_talentIcon;
    Ref<Text> m_levelText, m_talentName, m_coinCost;
    Ref<GameObject> m_coinHolder, m_coinIcon, m_lockIcon;
    Ref<TalentsUpgradePopupController> m_talentsUpgradePopupPrefab;
    Ref<NotificationController> m_notificationController;
    Ref<AudioClip> m_buttonPressAudioClip, m_negativeAudioClip;
    std::string m_modifierKey;
};

// The Talents tab: a tile for each talent.
class TalentsScreenController : public ScreenController {
public:
    static void Describe(TypeBuilder<TalentsScreenController>& type);

private:
    void OnEnable() override;

    Ref<GameObject> m_talentButtonPrefab, m_scrollRectTransform;
};

} // namespace vx::game
