/*
 * Declares the single entry point for registering the actor types; TypeRegistry is only
 * forward-declared, which is enough for a reference.
 */
#pragma once

namespace vx {
class TypeRegistry;
}

namespace vx::game {

void RegisterActorTypes(TypeRegistry& types);

} // namespace vx::game
