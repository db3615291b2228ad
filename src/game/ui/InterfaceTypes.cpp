#include "engine/content/TypeRegistry.h"
#include "game/Types.h"
#include "game/ui/hud/GameMessageText2D.h"

namespace vx::game {

void RegisterInterfaceTypes(TypeRegistry& types) {
    types.Add<GameMessageText2D>();
}

} // namespace vx::game
