#pragma once

// Components hear of contacts by implementing these interfaces, on the object of the collider or of its body. The
// calls come after all bodies have moved in a fixed step, and also reach disabled components on active objects. Enter
// comes in the first step of a contact and stay in every later one. A contact that ends because a collider is
// disabled, or because the pair is ignored, reports no exit.

#include "engine/base/Math.h"

namespace vx {

class Collider;

// Both the trigger and what overlaps it are told. Scenery (a solid box without a body) sets off no trigger.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

struct Collision {
    Collider& other;
    Vec3 point;
    Vec3 normal;  // from the other collider towards the listener's
    Vec3 impulse; // along the normal: the change of speed that the contact caused
};

// For two solid colliders of which at least one belongs to a free body. In the step of an impact the body stays at the
// point of impact, with its velocity already turned.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

} // namespace vx
