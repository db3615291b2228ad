/*
 * Declares the call that registers the progression types.
 */
#pragma once

namespace vx {
class TypeRegistry;
}

namespace vx::game {

void RegisterProgressionTypes(TypeRegistry& types);

} // namespace vx::game
