#pragma once

// The parts of the HUD and the front end that the game reaches through the root canvas, which outlives every scene.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <string>

namespace vx {
class GameObject;
}

namespace vx::game {

class BarsController;
class DynamicMessageController;
class FloatingJoystick;

Ref<BarsController> InterfaceBars();
Ref<DynamicMessageController> InterfaceBanners();
// Kept while it stays under the root: a player who is dead or spectating has it inactive.
Ref<FloatingJoystick> InterfaceJoystick();

// A text that rises and fades: above an anchor, or at a place under the HUD parent.
void ShowGameMessage(GameObject& anchor, std::string text, float duration, float textSize);
void ShowGameMessage(Vec3 position, std::string text, float duration, float textSize);

} // namespace vx::game
