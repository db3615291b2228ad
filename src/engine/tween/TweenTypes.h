/*
 * Declares the function that registers the tween component.
 */
#pragma once

namespace vx {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& types);

} // namespace vx
