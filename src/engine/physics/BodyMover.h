#pragma once

#include "engine/physics/ContactTracker.h"

#include <span>

namespace vx {

// Takes free bodies through one step. Each is swept against the world as it stands, in place of a constraint solver:
// nothing here stacks or tumbles, while shots must stop exactly where they hit, whatever their speed.
class BodyMover {
public:
    BodyMover(ColliderTree& tree, ContactTracker& contacts) : m_tree(tree), m_contacts(contacts) {}

    void Move(RigidBody& body, std::span<Proxy* const> solids, const PhysicsSettings& settings, float seconds);

private:
    struct Neighbour {
        Proxy* own;
        Proxy* other;
        Gap gap;
    };

    void FindNeighbours(std::span<Proxy* const> solids, const PhysicsSettings& settings, float reach);
    Vec3 MeetTouching(RigidBody& body, float seconds);
    Vec3 AlongTouching(Vec3 motion) const;
    Vec3 UpToFirstImpact(RigidBody& body, Vec3 motion);
    float Rebound(RigidBody& body, const Neighbour& from);

    ColliderTree& m_tree;
    ContactTracker& m_contacts;
    std::vector<Neighbour> m_touching;
    std::vector<Neighbour> m_apart;
};

} // namespace vx
