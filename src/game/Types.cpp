#include "game/Types.h"

#include "engine/content/TypeRegistry.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"

namespace vx::game {

const TypeRegistry& AllTypes() {
    static const TypeRegistry TYPES = [] {
        TypeRegistry types;
        RegisterPhysicsTypes(types);
        RegisterNavigationTypes(types);
        return types;
    }();
    return TYPES;
}

} // namespace vx::game
