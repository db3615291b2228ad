/*
 * Declares the registration of camera types, with the registry only forward-declared.
 */
#pragma once

namespace vx {

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& types);

} // namespace vx
