/*
 * Declares the call that enters the rendering types in a registry.
 */
#pragma once

namespace vx {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

} // namespace vx
