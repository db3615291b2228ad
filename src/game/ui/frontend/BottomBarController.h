#pragma once

#include "game/core/audio/AudioClipBucket.h"
#include "game/ui/frontend/Bars.h"

namespace vx {
class Image;
class Text;
class UiRect;
} // namespace vx

namespace vx::game {

namespace Messages {
struct BottomBarButtonPressed;
}

enum class BOTTOM_BAR_BUTTONS { Shop, Equipment, Dungeon, Talents, Settings };

// One tab of the bottom bar. The active one rises, lights up and shows its name.
class BottomBarButtonController : public Component {
public:
    static void Describe(TypeBuilder<BottomBarButtonController>& type);

    void ButtonPress();
    void SetPressed(bool pressed);
    BOTTOM_BAR_BUTTONS ButtonEnum() const { return m_barEnum; }
    Color ColorFade() const { return m_backgroundFadeValue; }

private:
    Ref<UiRect> m_backgroundImage;
    Ref<Image> m_overlayFadeImage;
    Ref<Text> m_buttonText;
    Color m_backgroundFadeValue;
    BOTTOM_BAR_BUTTONS m_barEnum = BOTTOM_BAR_BUTTONS::Dungeon;
    AudioClipBucket m_buttonPressAudioClipBucket, m_screenIDAudioClipBucket;
    bool m_buttonPressed = false;
};

// The home scene's five tabs, each with a screen. It always comes up on the dungeon tab.
class BottomBarController : public BarController {
public:
    static void Describe(TypeBuilder<BottomBarController>& type);

    // Puts badges on the tabs that have something new.
    void UpdateNotifications();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButtonPressed(const Messages::BottomBarButtonPressed& message);
    void Highlight(BOTTOM_BAR_BUTTONS tab);

    std::vector<Ref<BottomBarButtonController>> m_buttons;
    std::vector<Ref<GameObject>> m_screenPrefabs; // in the order of BOTTOM_BAR_BUTTONS
    Ref<Image> m_backgroundFadeImage;
};

} // namespace vx::game
