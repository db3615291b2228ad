#include "game/Types.h"

#include "engine/content/TypeRegistry.h"

namespace vx::game {

const TypeRegistry& AllTypes() {
    static const TypeRegistry TYPES = [] {
        TypeRegistry types;
        return types;
    }();
    return TYPES;
}

} // namespace vx::game
