#pragma once

#include "engine/physics/BodyMover.h"

namespace vx {

// The fixed step of a world's physics: move the free bodies, find what is inside the triggers, report the contacts.
class Simulation final : public System {
public:
    Simulation();

    ColliderTree& Tree() const { return m_tree; }
    void Add(RigidBody& body) { m_bodies.emplace_back(body); }
    void Remove(RigidBody& body) { std::erase(m_bodies, &body); }

private:
    void Step();
    void MoveBodies();
    void FindTriggerContacts();

    ServiceRef<PhysicsSettings> m_settings;
    ColliderTree& m_tree = World::Get<ColliderTree>();
    ContactTracker m_contacts;
    BodyMover m_mover{m_tree, m_contacts};
    std::vector<Ref<RigidBody>> m_bodies;
};

} // namespace vx
