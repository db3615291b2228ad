#pragma once

#include "engine/physics/ColliderTree.h"

#include <memory>

namespace vx::bench {

// What a step of the game's physics could cost at the least: a bare Bullet world that holds a body for each of the
// game's enabled colliders, moved as the game moved them, and filtered by the game's own layer matrix and pair rules,
// so that it meets the pairs that the game must meet and no others. It also counts those pairs, from the game's
// colliders with the game's geometry, to show that the two agree.
class PhysicsFloor {
public:
    PhysicsFloor();
    ~PhysicsFloor();

    // Brings the bodies up to the game's colliders, then steps them, timed; under callgrind, only the step is counted.
    void Step();

    struct Figures {
        float stepMs = 0;
        float pairs = 0;     // a step's pairs whose boxes overlap, on average
        float manifolds = 0; // of those, the pairs in contact
        float gameContacts = 0;
    };
    Figures Measured() const;

private:
    class Bodies;
    std::unique_ptr<Bodies> m_bodies;
};

} // namespace vx::bench
