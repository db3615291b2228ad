/*
 * Finds the scene object behind a match HUD.
 */
#include "game/ui/hud/HudParts.h"

#include "engine/scene/Component.h"

namespace vx::game {

// Implementers must also derive from Component, or the reference cast throws.
GameObject& IMatchHud::HudObject() const { return dynamic_cast<const Component&>(*this).Object(); }

} // namespace vx::game
