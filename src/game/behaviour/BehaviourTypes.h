/*
 * Declares the one call that registers the behaviour types of both tree kinds.
 */
#pragma once

namespace vx {

class TypeRegistry;

namespace game {
void RegisterBehaviourTypes(TypeRegistry& types);
}

} // namespace vx
