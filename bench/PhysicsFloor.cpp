#include "PhysicsFloor.h"

#include "Timings.h"

#include <btBulletDynamicsCommon.h>

#include <deque>

namespace vx::bench {

float PhysicsFloor(int capsules, int spheres) {
    constexpr int BOXES = 400, COLUMNS = 20, STEPS = 1200;
    constexpr float SPACING = 3, STEP = 1.0f / 60;

    btBoxShape box({0.5f, 1, 0.5f});
    btCapsuleShape capsule(0.45f, 0.9f);
    btSphereShape sphere(0.18f);
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);

    const auto place = [&](int index, float drift) {
        const btVector3 cell(static_cast<float>(index % COLUMNS), 0, static_cast<float>(index / COLUMNS % COLUMNS));
        return btTransform(btQuaternion::getIdentity(),
                           cell * SPACING + btVector3(std::sin(drift), 1, std::cos(drift)));
    };
    for (int i = 0; i < BOXES + capsules + spheres; ++i) {
        btCollisionShape* const shape = i < BOXES              ? &box
                                        : i < BOXES + capsules ? static_cast<btCollisionShape*>(&capsule)
                                                               : &sphere;
        btRigidBody& body = bodies.emplace_back(0, nullptr, shape);
        body.setWorldTransform(place(i, 0));
        if (i >= BOXES) {
            body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setActivationState(DISABLE_DEACTIVATION);
        }
        world.addRigidBody(&body);
    }

    Timings steps;
    for (int step = 0; step < STEPS; ++step) {
        steps.Measure([&] {
            for (std::size_t i = BOXES; i < bodies.size(); ++i) {
                bodies[i].setWorldTransform(
                    place(static_cast<int>(i), static_cast<float>(i) + 6 * STEP * static_cast<float>(step)));
            }
            world.stepSimulation(STEP, 0);
        });
    }
    return steps.Mean();
}

} // namespace vx::bench
