/*
 * Declares the two functions that register the interface's component types.
 */
#pragma once

namespace vx {
class TypeRegistry;
}

namespace vx::game {

void RegisterInterfaceTypes(TypeRegistry& types);
void RegisterMatchInterfaceTypes(TypeRegistry& types);

} // namespace vx::game
