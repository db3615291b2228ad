#pragma once

#include "engine/scene/Component.h"

namespace vx {
class Text;
}

namespace vx::game {

// Counts whole seconds on a label, up or down. A countdown leaves the label empty.
class TextTimerController : public Component {
public:
    static void Describe(TypeBuilder<TextTimerController>& type);

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine CountSeconds();

    Ref<Text> m_text;
    int m_time = 0;
    bool m_countDown = false;
};

} // namespace vx::game
