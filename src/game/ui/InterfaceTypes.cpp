#include "engine/content/TypeRegistry.h"
#include "game/Types.h"
#include "game/ui/controls/FloatingJoystick.h"
#include "game/ui/frontend/Bars.h"
#include "game/ui/hud/DoorTextController.h"
#include "game/ui/hud/DynamicMessageController.h"
#include "game/ui/hud/GameMessageText2D.h"
#include "game/ui/hud/MatchHudController.h"
#include "game/ui/lobby/ConnectionScreenController.h"
#include "game/ui/menus/GameOverScreenController.h"

namespace vx::game {

void RegisterInterfaceTypes(TypeRegistry& types) {
    types.Add<GameMessageText2D, FloatingJoystick>();
    types.Add<DoorTextController, DynamicMessageController, DynamicMessageEntry, MatchHudController>();
    types.Add<BarController, BarsController, BarsService>();
    types.Add<ConnectionScreenController, GameOverScreenController>();
}

} // namespace vx::game
