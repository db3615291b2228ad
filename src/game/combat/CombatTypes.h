/*
 * Declares the one call that adds the combat classes to a type registry.
 */
#pragma once

namespace vx {
// A forward declaration is enough, as the registry is only passed by reference.
class TypeRegistry;
}

namespace vx::game {

void RegisterCombatTypes(TypeRegistry& types);

} // namespace vx::game
