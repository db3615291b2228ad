/*
 * Declares the registration of the navigation types, without including the registry.
 */
#pragma once

namespace vx {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);

} // namespace vx
