#pragma once

// Texts that stand in the world of the tutorial dungeon.

#include "engine/scene/Component.h"

namespace vx {
class Text;
}

namespace vx::game {

namespace Messages {
struct UITransitionMessage;
}

// Pops up shortly after the HUD has been revealed, unless its room has been left by then.
class FTUE3DTextController : public Component {
public:
    static void Describe(TypeBuilder<FTUE3DTextController>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransition(const Messages::UITransitionMessage& message);

    Ref<GameObject> m_3DText;
};

// Fades away once it has been shown for `m_timer` seconds.
class FTUETextController : public Component {
public:
    static void Describe(TypeBuilder<FTUETextController>& type);

private:
    void Update() override;

    float m_timer = 10;
    Ref<Text> m_ftueText;
};

// Keeps a hint that lies on the floor clear of the local player's hero, ahead of it, where the joystick and the special
// button below the hero do not reach either. It stays where it was put until the hero comes near, and then goes ahead
// along the dungeon's way, north, as the hero walks.
class FloorHintPlacement : public Component {
public:
    static void Describe(TypeBuilder<FloorHintPlacement>& type);

private:
    void LateUpdate() override;

    // From the hero's feet to the middle of the hint: past the hero's name and bar, and half the hint's depth.
    float m_ahead = 3.5f;
};

} // namespace vx::game
