#pragma once

#include "engine/scene/Component.h"

namespace vx::game {

class Joystick;

// Prints the stick's reading and its dead zones on this object's label, while the control debug info setting is on.
class ControlDebugText : public Component {
public:
    static void Describe(TypeBuilder<ControlDebugText>& type);

private:
    void Update() override;

    Ref<Joystick> m_joystick;
};

} // namespace vx::game
