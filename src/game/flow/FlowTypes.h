/*
 * Declares the function that enters the flow types into a registry.
 */
#pragma once

namespace vx {
class TypeRegistry;
}

namespace vx::game {

void RegisterFlowTypes(TypeRegistry& types);

} // namespace vx::game
