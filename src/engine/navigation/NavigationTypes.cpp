/*
 * Adds the navigation settings, agent and surface to the registry it is given.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"

namespace vx {

void RegisterNavigationTypes(TypeRegistry& types) { types.Add<NavigationSettings, NavAgent, NavSurface>(); }

} // namespace vx
