#include "PhysicsFloor.h"

#include "Timings.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ContactTracker.h"
#include "engine/scene/Time.h"

#include <btBulletDynamicsCommon.h>
#include <valgrind/callgrind.h>

#include <unordered_map>

namespace vx::bench {
namespace {

bool IsScenery(const Proxy& proxy) { return !proxy.trigger && !proxy.body && proxy.solid.radius == 0; }

// The game's rules for which two colliders must be checked against each other: a trigger against whatever it can
// notice, and a free body against whatever it can strike.
bool MustMeet(const Proxy& a, const Proxy& b, const PhysicsSettings& settings) {
    if (!settings.LayersTouching(a.layer).Has(b.layer) || !ContactTracker::MayTouch(a, b)) return false;
    if (a.trigger || b.trigger) return (a.trigger && !IsScenery(b)) || (b.trigger && !IsScenery(a));
    return a.HasFreeBody() || b.HasFreeBody();
}

bool InContact(const Proxy& a, const Proxy& b) {
    return a.trigger || b.trigger ? Overlaps(a.solid, b.solid) : GapBetween(a.solid, b.solid).width <= TOUCHING;
}

std::unique_ptr<btCollisionShape> ShapeOf(const Solid& solid) {
    const Vec3 half = solid.halfSize;
    if (half == Vec3(0)) return std::make_unique<btSphereShape>(solid.radius);
    if (half.x == 0 && half.y == 0) return std::make_unique<btCapsuleShapeZ>(solid.radius, 2 * half.z);
    auto box = std::make_unique<btBoxShape>(ToBullet(half + solid.radius));
    if (solid.radius > 0) box->setMargin(solid.radius); // a box with rounded edges
    return box;
}

// Bullet keeps the points of a manifold a little beyond touching; the game counts only what touches.
bool IsTouching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() <= TOUCHING) return true;
    }
    return false;
}

btTransform PoseOf(const Solid& solid) { return btTransform(ToBullet(solid.rotation), ToBullet(solid.center)); }

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto proxyOf = [](btBroadphaseProxy* end) {
            return static_cast<const Proxy*>(static_cast<btCollisionObject*>(end->m_clientObject)->getUserPointer());
        };
        return MustMeet(*proxyOf(a), *proxyOf(b), *settings);
    }

    ServiceRef<PhysicsSettings> settings;
};

} // namespace

class PhysicsFloor::Bodies {
public:
    Bodies() {
        m_world.setGravity(ToBullet(m_settings->Gravity()));
        m_world.getPairCache()->setOverlapFilterCallback(&m_filter);
        m_world.setForceUpdateAllAabbs(false); // what stands still keeps its box, unless Follow moves it
    }

    ~Bodies() {
        for (auto& [serial, body] : m_bodies) m_world.removeRigidBody(body.body.get());
    }

    void Step() {
        m_tree.Refresh();
        Follow();
        m_steps.Measure([&] {
            CALLGRIND_START_INSTRUMENTATION;
            m_world.stepSimulation(static_cast<btScalar>(Time::FIXED_STEP), 0);
            CALLGRIND_STOP_INSTRUMENTATION;
        });
        if (m_steps.Count() % COUNTED_EVERY == 0) Count();
    }

    Figures Measured() const {
        const auto perStep = [&](std::uint64_t total) { return static_cast<float>(total) / m_counted; };
        return {m_steps.Mean(), perStep(m_pairs), perStep(m_manifolds), perStep(m_gameContacts)};
    }

private:
    static constexpr std::size_t COUNTED_EVERY = 10;

    struct Body {
        Solid solid;
        std::unique_ptr<btCollisionShape> shape; // the body holds on to it
        std::unique_ptr<btRigidBody> body;
        int kind = 0;
        bool seen = false;
    };

    // Bodies switch between kinematic and free all the time, and a collider may become a trigger.
    static int KindOf(const Proxy& proxy) {
        return proxy.trigger * 4 + proxy.HasFreeBody() * 2 + static_cast<bool>(proxy.body);
    }

    // Drops the bodies whose colliders are gone, adds one for each new collider, and moves the rest to where the game
    // has them. What is gone goes first: Bullet pairs a new body with the others as it is added.
    void Follow() {
        for (const auto& proxy : m_tree.Proxies()) m_bodies[proxy->serial].seen = true;
        for (auto entry = m_bodies.begin(); entry != m_bodies.end();) {
            Body& body = entry->second;
            if (std::exchange(body.seen, false)) {
                ++entry;
                continue;
            }
            if (body.body) m_world.removeRigidBody(body.body.get());
            entry = m_bodies.erase(entry);
        }
        for (const auto& proxy : m_tree.Proxies()) {
            Body& body = m_bodies[proxy->serial];
            if (!body.body || body.kind != KindOf(*proxy) || body.solid.halfSize != proxy->solid.halfSize ||
                body.solid.radius != proxy->solid.radius)
                Replace(body, *proxy);
            const bool moved = body.solid != proxy->solid;
            body.solid = proxy->solid;
            body.body->setWorldTransform(PoseOf(proxy->solid));
            body.body->setInterpolationWorldTransform(PoseOf(proxy->solid));
            if (moved && !proxy->body) m_world.updateSingleAabb(body.body.get());
            if (proxy->HasFreeBody()) body.body->setLinearVelocity(ToBullet(proxy->body->Velocity()));
        }
    }

    void Replace(Body& body, const Proxy& proxy) {
        if (body.body) m_world.removeRigidBody(body.body.get());
        body.shape = ShapeOf(proxy.solid);
        body.kind = KindOf(proxy);
        const bool free = proxy.HasFreeBody();
        body.body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(free ? 1 : 0, nullptr, body.shape.get()));
        btRigidBody& added = *body.body;
        added.setUserPointer(const_cast<Proxy*>(&proxy));
        added.setWorldTransform(PoseOf(proxy.solid));
        if (proxy.body && !free)
            added.setCollisionFlags(added.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        if (proxy.trigger)
            added.setCollisionFlags(added.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        if (free) {
            // The game's free bodies never spin, and never pass through anything, however fast.
            added.setAngularFactor(0);
            added.setFlags(added.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
            if (!proxy.body->UsesGravity()) added.setFlags(added.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            const Vec3 size = proxy.solid.Enclosure().Size();
            added.setCcdMotionThreshold(std::min({size.x, size.y, size.z}) / 2);
            added.setCcdSweptSphereRadius(std::min({size.x, size.y, size.z}) / 2);
        }
        // What moves is looked at every step, as the game looks at it.
        if (proxy.body) added.setActivationState(DISABLE_DEACTIVATION);
        m_world.addRigidBody(&added, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    }

    void Count() {
        ++m_counted;
        m_pairs += static_cast<std::uint64_t>(m_world.getPairCache()->getNumOverlappingPairs());
        btDispatcher& dispatcher = *m_world.getDispatcher();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
            m_manifolds += IsTouching(*dispatcher.getManifoldByIndexInternal(i));
        for (const auto& a : m_tree.Proxies()) {
            const Bounds reach{a->bounds.min - TOUCHING, a->bounds.max + TOUCHING};
            for (const Proxy* b : m_tree.Within(reach, {m_settings->LayersTouching(a->layer), Triggers::Include})) {
                if (a->serial < b->serial && MustMeet(*a, *b, *m_settings) && InContact(*a, *b)) ++m_gameContacts;
            }
        }
    }

    ServiceRef<PhysicsSettings> m_settings;
    ColliderTree& m_tree = vx::World::Get<ColliderTree>();
    btDefaultCollisionConfiguration m_configuration;
    btCollisionDispatcher m_dispatcher{&m_configuration};
    btDbvtBroadphase m_broadphase;
    btSequentialImpulseConstraintSolver m_solver;
    btDiscreteDynamicsWorld m_world{&m_dispatcher, &m_broadphase, &m_solver, &m_configuration};
    PairFilter m_filter;
    std::unordered_map<std::uint64_t, Body> m_bodies;
    Timings m_steps;
    std::uint64_t m_counted = 0, m_pairs = 0, m_manifolds = 0, m_gameContacts = 0;
};

PhysicsFloor::PhysicsFloor() : m_bodies(std::make_unique<Bodies>()) {}
PhysicsFloor::~PhysicsFloor() = default;

void PhysicsFloor::Step() { m_bodies->Step(); }
PhysicsFloor::Figures PhysicsFloor::Measured() const { return m_bodies->Measured(); }

} // namespace vx::bench
