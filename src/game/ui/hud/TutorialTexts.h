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

// Pops up shortly after the HUD has been revealed.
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

} // namespace vx::game
