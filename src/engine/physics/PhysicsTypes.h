/*
 * Lets callers register the physics types without including their headers.
 */
#pragma once

namespace vx {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace vx
