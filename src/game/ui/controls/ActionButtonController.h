#pragma once

#include "engine/scene/Component.h"

namespace vx {
class AudioClip;
class Image;
class ShineEffect;
class Sprite;
class Text;
} // namespace vx

namespace vx::game {

class SwitchController;
struct ActionButtonData;

// The button for whatever a carried pickup offers. Its object is active exactly while it has an action.
class ActionButtonController : public Component {
public:
    static void Describe(TypeBuilder<ActionButtonController>& type);

    void Set(const ActionButtonData& data);
    void Reset();
    void Use();
    const std::function<void()>& Action() const { return m_action; }

private:
    void Breathe();

    Ref<Sprite> m_defaultIcon;
    Ref<Image> m_image;
    Ref<Text> m_text;
    Ref<AudioClip> m_audioClip;
    Ref<ShineEffect> m_shiny;
    std::function<void()> m_action;
};

// The corner under the player's free thumb. It holds the special-move button, or the action button while the bus has
// pushed an action, and changes sides for left-handed players.
class ContextGameButtonController : public Component {
public:
    static void Describe(TypeBuilder<ContextGameButtonController>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyHandMode();

    Ref<SwitchController> m_buttonSwitch; // its children: nothing, the action button, the special-move button
    Ref<ActionButtonController> m_actionButton;
    Vec2 m_startPosition{150, 150};
    float m_leftHandedModeOffset = 150;
};

} // namespace vx::game
