#pragma once

#include "game/core/CoreTypes.h"

namespace vx {
class TypeRegistry;
}

namespace vx::game {

// Every component and asset type of the engine and the game.
const TypeRegistry& AllTypes();

void RegisterNetworkTypes(TypeRegistry& types);
void RegisterFlowTypes(TypeRegistry& types);
void RegisterActorTypes(TypeRegistry& types);
void RegisterCombatTypes(TypeRegistry& types);
void RegisterBehaviourTypes(TypeRegistry& types);
void RegisterProgressionTypes(TypeRegistry& types);
void RegisterInterfaceTypes(TypeRegistry& types);
void RegisterMatchInterfaceTypes(TypeRegistry& types);

} // namespace vx::game
