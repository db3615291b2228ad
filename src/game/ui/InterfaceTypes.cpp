/*
 * Registers the component types of the general interface, leaving the front end's to
 * RegisterFrontEndTypes.
 */
#include "game/ui/InterfaceTypes.h"
#include "engine/content/TypeRegistry.h"
#include "game/ui/controls/FloatingJoystick.h"
#include "game/ui/frontend/FrontEndTypes.h"
#include "game/ui/hud/DoorTextController.h"
#include "game/ui/hud/DynamicMessageController.h"
#include "game/ui/hud/GameMessageText2D.h"
#include "game/ui/hud/MatchHudController.h"
#include "game/ui/menus/GameOverScreenController.h"

namespace vx::game {

// This does not call RegisterMatchInterfaceTypes, so a program that needs the match widgets as
// well must call both.
void RegisterInterfaceTypes(TypeRegistry& types) {
    types.Add<GameMessageText2D, FloatingJoystick>();
    types.Add<DoorTextController, DynamicMessageController, DynamicMessageEntry, MatchHudController>();
    RegisterFrontEndTypes(types);
    types.Add<GameOverScreenController>();
}

} // namespace vx::game
