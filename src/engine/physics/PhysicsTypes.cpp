/*
 * Adds the physics settings, the three kinds of collider and the rigid body to the given registry.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace vx {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsSettings, BoxCollider, SphereCollider, CapsuleCollider, RigidBody>();
}

} // namespace vx
