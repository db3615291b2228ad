#pragma once

#include "drive/Driver.h"
#include "engine/platform/Input.h"

namespace vx::game {

// Points are in canvas units from the bottom left.
void ReportTouchAt(int finger, TouchPhase phase, Vec2 point);
// Presses and releases over a few frames, with a finger that nothing else uses.
void TapAt(Driver& driver, Vec2 point);

void TapCommand(Driver& driver, Arguments& arguments, Json& answer);
void DragCommand(Driver& driver, Arguments& arguments, Json& answer);
void TypeCommand(Driver& driver, Arguments& arguments, Json& answer);

} // namespace vx::game
