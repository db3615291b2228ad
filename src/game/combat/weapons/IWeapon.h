#pragma once

#include "engine/base/Multicast.h"

#include <string>

namespace vx {
class Collider;
class GameObject;
} // namespace vx

namespace vx::game {

class ActorController;

// What an actor attacks with. A weapon never decides when to shoot: input or AI raises FireRequest, the actor's attack
// animation starts, and that clip's firing event calls Fire. All of it happens on the peer that owns the actor.
class IWeapon {
public:
    virtual ~IWeapon() = default;

    virtual const std::string& AnimationName() const = 0;
    virtual bool AnimationIsTrigger() const = 0;
    virtual Ref<GameObject> SpecialWeaponPrefab() const = 0;
    virtual Ref<vx::Collider> Collider() const = 0;
    virtual float RateOfFire() const = 0; // seconds from one attack to the next
    virtual float Damage() const = 0;

    virtual Ref<ActorController> Target() const = 0;
    virtual void SetTarget(ActorController* target) = 0;

    virtual void Attach(ActorController& actor) = 0;
    virtual void Detach() = 0;
    virtual bool CanHit(ActorController& target) const = 0;
    virtual void Fire() = 0;

    Multicast<> FireRequest;
    Multicast<> CancelFireRequest;
    Multicast<IWeapon&> Fired;
    Multicast<IWeapon&> Detached;
};

} // namespace vx::game
