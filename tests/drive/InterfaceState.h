#pragma once

#include "engine/base/Json.h"

namespace vx::game {

// Adds "screen", "dialogs" (oldest first) and "covered" to the answer.
void DescribeInterface(Json& answer);

} // namespace vx::game
