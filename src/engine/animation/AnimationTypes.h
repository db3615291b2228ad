/*
 * Declares the function that adds the animation types to a registry.
 */
#pragma once

namespace vx {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

} // namespace vx
