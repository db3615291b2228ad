/*
 * Adds the tween component to the type registry it is given.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/tween/TweenAnimation.h"

namespace vx {

void RegisterTweenTypes(TypeRegistry& types) { types.Add<TweenAnimation>(); }

} // namespace vx
