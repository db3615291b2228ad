#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/actors/ActorInterfaces.h"

namespace vx {
class SphereCollider;
}

namespace vx::game {

class NavigationService;

// Every kind of vision has the same line of sight: the actor's own capsule must be able to slide to the target. Boxes
// stop it, and other actors do not.
class ActorVisionControllerBase : public Component, public IActorVision {
public:
    bool HasLineOfSight(const ActorController& target) const final;

private:
    ServiceRef<NavigationService> m_navigationService;
};

class SphereActorVisionController : public ActorVisionControllerBase {
public:
    static void Describe(TypeBuilder<SphereActorVisionController>& type);

    bool CanSeeActor(const ActorController& target) const override;
    float Range() const override { return m_radius; }

private:
    float m_radius = 10;
};

// The part of the sphere that lies ahead.
class ConeActorVisionController : public SphereActorVisionController {
public:
    static void Describe(TypeBuilder<ConeActorVisionController>& type);

    bool CanSeeActor(const ActorController& target) const override;

private:
    float m_angle = 90; // the whole opening
};

class FullActorVisionFilterController : public ActorVisionControllerBase {
public:
    bool CanSeeActor(const ActorController&) const override { return true; }
    float Range() const override { return UNLIMITED; }
};

class NoActorVisionFilterController : public ActorVisionControllerBase {
public:
    bool CanSeeActor(const ActorController&) const override { return false; }
    float Range() const override { return 0; }
};

class IActorVisible {
public:
    virtual ~IActorVisible() = default;
    virtual bool IsActorVisible(const ActorController& actor, Vec3 position, Vec3 direction) const = 0;
};

// Tells whether a ball of its collider's size, sent in some direction, meets an actor before anything else.
class ActorSphereCollideController : public Component, public IActorVisible {
public:
    static void Describe(TypeBuilder<ActorSphereCollideController>& type);

    bool IsActorVisible(const ActorController& actor, Vec3 position, Vec3 direction) const override;

private:
    Ref<SphereCollider> m_sphereCollider;
};

} // namespace vx::game
