/*
 * Declares the function that adds the core types to a registry.
 */
#pragma once

namespace vx {
class TypeRegistry;
}

namespace vx::game {

void RegisterCoreTypes(TypeRegistry& types);

} // namespace vx::game
