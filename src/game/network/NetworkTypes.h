/*
 * Declares the registration call; the registry is only forward-declared here.
 */
#pragma once

namespace vx {
class TypeRegistry;
}

namespace vx::game {

void RegisterNetworkTypes(TypeRegistry& types);

} // namespace vx::game
