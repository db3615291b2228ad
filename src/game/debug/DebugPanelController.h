#pragma once

#include "engine/scene/Component.h"

namespace vx {
class Text;
class TextInput;
} // namespace vx

namespace vx::game {

// Shows the DebugOptions. F1 opens and closes it, in any scene.
class DebugPanelController : public Component {
public:
    static void Describe(TypeBuilder<DebugPanelController>& type);

    void Toggle();

private:
    void Awake() override;
    void Update() override;
    void Refresh();

    void ToggleOldCamera();
    void ToggleHud();
    void ToggleJoystick();
    void UnlockAllItems();
    void EnterPlayerLevel(const std::string& text);
    void EnterPlayerCoins(const std::string& text);

    Ref<GameObject> m_panel;
    Ref<Text> m_buildVersion, m_buildType;
    Ref<GameObject> m_showOldCamera, m_showHud, m_showJoystick; // active while the option is on
    Ref<TextInput> m_playerLevel, m_playerCoins;
};

} // namespace vx::game
