#pragma once

#include "engine/physics/BodyMover.h"

namespace vx {

// The fixed step of a world's physics: move the free bodies, find what is inside the triggers, report the contacts.
class Simulation final : public System {
public:
    Simulation();

    ColliderTree& Tree() const { return m_tree; }
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

private:
    void Step();
    void MoveBodies();
    void GatherSolids();
    void FindTriggerContacts();

    ServiceRef<PhysicsSettings> m_settings;
    ColliderTree& m_tree = World::Get<ColliderTree>();
    ContactTracker m_contacts;
    BodyMover m_mover{m_tree, m_contacts};
    // In the order they were enabled.
    struct Renumber {
        void operator()(Ref<RigidBody>& body, std::size_t place) const { body->m_place = static_cast<int>(place); }
    };
    GappedList<Ref<RigidBody>, Renumber> m_bodies;
    std::vector<std::pair<int, Proxy*>> m_found; // each free body's place and a solid of it, oldest first
    std::vector<Proxy*> m_solids;                // of the free bodies, by body and oldest first
    std::vector<std::size_t> m_firstSolid;       // of each body in m_solids, and the end
};

} // namespace vx
