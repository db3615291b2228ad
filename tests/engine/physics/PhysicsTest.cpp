/*
 * Builds small worlds from JSON fragments, steps them, and checks which contact events arrive,
 * where bodies end up and what casts and overlaps find. Objects made through the fixture carry a
 * listener that logs its callbacks as text under the other object's name, so a test can compare
 * whole event sequences. Positions and speeds are chosen so that the expected values follow from
 * plain geometry. Events and motion need a step first, while the queries are also asked right
 * after an object changes, with no step between.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Random.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Callbacks of both kinds go into one list in order of arrival, which is what lets a test check
// that an event is missing or comes twice.
class Sensor final : public Component, public ITriggerListener, public ICollisionListener {
public:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    // Point and impulse are stored before Note runs, so react can already read them. They hold the
    // latest hit only, and a later "part" leaves them as they are.
    void OnCollisionEnter(const Collision& collision) override {
        point = collision.point;
        impulse = collision.impulse;
        Note("hit", collision.other);
    }
    void OnCollisionExit(const Collision& collision) override { Note("part", collision.other); }

    // Empties the log as it hands it over, so the next Take shows only what has happened since.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    // Runs inside the physics callback, after the event is logged, so an event stays in the list
    // even if react throws. Left empty, it is skipped.
    std::function<void(Collider&)> react;
    Vec3 point, impulse;

private:
    void Note(const std::string& what, Collider& other) {
        events.push_back(what + " " + other.Object().Name());
        if (react) react(other);
    }
};

class PhysicsTest : public WorldTest {
protected:
    PhysicsTest() {
        RegisterPhysicsTypes(types);
        types.Add<Sensor>();
        ShareContent("data/engine/Physics.json");
    }

    // The text in components is pasted in after the Sensor entry, so it must be one or more
    // "Name": {...} pairs without outer braces. Doubled braces are fmt's escape for a single one.
    GameObject& Make(std::string name, std::string_view layer, Vec3 at, const std::string& components) {
        GameObject& object = Spawn(fmt::format(R"({{"layer": "{}", "position": [{}, {}, {}], "Sensor": {{}}, {}}})",
                                               layer, at.x, at.y, at.z, components));
        object.SetName(std::move(name));
        return object;
    }
    // The collider keeps its default size and the scale stretches it: a depth of 1 at z 5.5 puts
    // the near face at z 5.
    GameObject& Box(std::string name, std::string_view layer, Vec3 at, Vec3 size) {
        GameObject& box = Make(std::move(name), layer, at, R"("BoxCollider": {})");
        box.SetLocalScale(size);
        return box;
    }
    // Six units wide around the origin, so its faces lie at -3 and 3 on each axis.
    GameObject& Zone() { return Make("Zone", "Zone", {}, R"("BoxCollider": {"size": 6, "trigger": true})"); }
    // Named after its layer, which is why the logs read "enter Player" or "hit Enemy". The
    // capsule's centre is half its height up, so the object's position is at its feet.
    GameObject& Walker(Vec3 at, std::string_view layer = "Player") {
        return Make(std::string(layer), layer, at, R"("RigidBody": {"kinematic": true},
            "CapsuleCollider": {"radius": 0.45, "height": 1.8, "center": [0, 0.9, 0]})");
    }
    // Without gravity or friction and with full bounciness, a shot keeps its speed, so its path
    // can be worked out by hand.
    GameObject& Shot(Vec3 at, Vec3 velocity) {
        GameObject& shot = Make("Shot", "PlayerProjectile", at, R"("SphereCollider": {"radius": 0.1},
            "RigidBody": {"gravity": false, "bounciness": 1, "friction": 0})");
        BodyOf(shot).SetVelocity(velocity);
        return shot;
    }
    // Nine tiles, each 2 deep and centred on an even z, with their tops at y 0. The seams lie at
    // odd z, so anything sliding forwards crosses them.
    void TiledFloor() {
        for (int z = -2; z <= 6; ++z) Box("Floor", "NavMesh", {0, -0.5f, z * 2}, {40, 1, 2});
    }

    static Sensor& SensorOf(GameObject& object) { return *object.GetComponent<Sensor>(); }
    static RigidBody& BodyOf(GameObject& object) { return *object.GetComponent<RigidBody>(); }
    static Collider& ColliderOf(GameObject& object) { return *object.GetComponent<Collider>(); }
};

TEST_F(PhysicsTest, AKinematicCapsuleEntersStaysInAndLeavesATrigger) {
    Sensor& zone = SensorOf(Zone());
    // The listener stays disabled for the whole test and must still hear the Player's events
    // below. The empty log after the first step is therefore due to the Enemy in the middle of the
    // zone raising no event.
    zone.SetEnabled(false);
    GameObject& walker = Walker({0, 0, -3.5f});
    Walker({}, "Enemy");
    StepFrames();
    EXPECT_THAT(zone.Take(), IsEmpty());

    // At z -3.5 the capsule's front is at -3.05, just short of the zone's face at -3. Here it is
    // at -2.95 and overlaps by 0.05.
    walker.SetPosition({0, 0, -3.4f});
    StepFrames(3);
    walker.SetPosition({0, 0, 9});
    StepFrames(2);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Player", "stay Player", "stay Player", "exit Player"));
    EXPECT_THAT(SensorOf(walker).Take(), ElementsAre("enter Zone", "stay Zone", "stay Zone", "exit Zone"));
}

TEST_F(PhysicsTest, DisablingOrIgnoringEndsAContactSilentlyAndReactivationStartsAfresh) {
    GameObject& walker = Walker({});
    GameObject& zone = Zone();
    StepFrames();
    ColliderOf(zone).SetEnabled(false);
    StepFrames();
    ColliderOf(zone).SetEnabled(true);
    StepFrames();
    // Two enters with no exit between them: switching the collider off ended the contact without a
    // word, and switching it on began a new one.
    EXPECT_THAT(SensorOf(zone).Take(), ElementsAre("enter Player", "enter Player"));

    ColliderOf(zone).IgnoreContacts(ColliderOf(walker));
    StepFrames(2);
    EXPECT_THAT(SensorOf(zone).Take(), IsEmpty());

    // Going inactive and active again must drop both the velocity and the ignored pair, so the
    // zone reports the walker once more.
    BodyOf(walker).SetKinematic(false);
    BodyOf(walker).SetVelocity(FORWARD);
    walker.SetActive(false);
    walker.SetActive(true);
    EXPECT_EQ(BodyOf(walker).Velocity(), Vec3());
    StepFrames();
    EXPECT_THAT(SensorOf(zone).Take(), ElementsAre("enter Player"));
}

TEST_F(PhysicsTest, ContactsComeInOrderOfEnablingAndSurviveWhatListenersDo) {
    Sensor& zone = SensorOf(Zone());
    std::vector<GameObject*> walkers;
    for (const char* name : {"A", "B", "C", "D"}) walkers.emplace_back(&Walker({}))->SetName(name);
    // Switching A off and on moves it behind the others, so the order becomes B, C, D, A.
    walkers[0]->SetActive(false);
    walkers[0]->SetActive(true);
    // Runs first on "enter B", where it deactivates C and fails. C's own event must then be
    // dropped, while D and A are still reported. Later calls return early, so only one error is
    // expected.
    zone.react = [&](Collider&) {
        if (!walkers[2]->IsActive()) return;
        walkers[2]->SetActive(false);
        Fail("a listener's fault");
    };
    errors.expected = 1;
    StepFrames();
    EXPECT_THAT(zone.Take(), ElementsAre("enter B", "enter D", "enter A"));
}

TEST_F(PhysicsTest, NoShotPassesAThinWall) {
    Box("Wall", "Wall", {0, 1, 5}, {200, 2, 0.02f});
    std::vector<GameObject*> shots;
    for (const float speed : {60.0f, 600.0f}) {
        // The start shifts with the angle, so shots meet the wall after different distances. Even
        // at 80 degrees the slower ones advance about 10 units a second, enough to reach it within
        // the second.
        for (int yaw = -80; yaw <= 80; yaw += 4)
            shots.push_back(&Shot({0, 1, yaw * 0.013f}, Euler(0, yaw, 0) * FORWARD * speed));
    }
    StepSeconds(1);
    for (GameObject* shot : shots) {
        EXPECT_LT(shot->Position().z, 5);
        // The shots start almost on top of each other, so a log naming only the wall also shows
        // that they do not hit one another.
        EXPECT_THAT(SensorOf(*shot).events, ElementsAre("hit Wall", "part Wall"));
    }
}

TEST_F(PhysicsTest, AShotFliesOverScrapAndReboundsFromAWallAtFullSpeed) {
    GameObject& wall = Box("Wall", "Wall", {0, 1, 5.5f}, {20, 2, 1});
    Box("Scrap", "Environment", {2, 1, 2}, Vec3(1));
    GameObject& shot = Shot(UP, {10, 0, 10});
    StepSeconds(1);
    EXPECT_THAT(BodyOf(shot).Velocity(), IsNear(Vec3(10, 0, -10), 0.01f));
    // The centre stops one radius short of the face at z 5, at z 4.9. On the diagonal path x is
    // then 4.9 too, past the scrap that lies across the line at x 2 and z 2.
    EXPECT_THAT(SensorOf(shot).point, IsNear(Vec3(4.9f, 1, 5), 0.01f));
    // The z speed turns from 10 to -10, a change of -20, which is the impulse for a mass of 1. The
    // wall gets the opposite.
    EXPECT_THAT(SensorOf(shot).impulse, IsNear(Vec3(0, 0, -20), 0.01f));
    EXPECT_THAT(SensorOf(wall).impulse, IsNear(Vec3(0, 0, 20), 0.01f));
}

TEST_F(PhysicsTest, APiercingShotKeepsItsLine) {
    // All three stand 0.2 beside the line, so an ordinary bounce would turn the shot aside. The
    // first already overlaps it at the start.
    for (const float z : {0.3f, 3.0f, 4.0f}) Walker({0.2f, 0, z}, "Enemy");
    GameObject& shot = Shot(UP, FORWARD * 30.0f);
    // Ignoring the enemy keeps it from being hit again, and setting the velocity undoes the
    // bounce.
    SensorOf(shot).react = [&](Collider& other) {
        ColliderOf(shot).IgnoreContacts(other);
        BodyOf(shot).SetVelocity(FORWARD * 30.0f);
    };
    StepSeconds(0.5);
    EXPECT_THAT(SensorOf(shot).events, ElementsAre("hit Enemy", "hit Enemy", "hit Enemy"));
    EXPECT_NEAR(shot.Position().x, 0, 0.001f);
    EXPECT_GT(shot.Position().z, 12);
}

TEST_F(PhysicsTest, SomeoneKnockedBackSlidesOverSeamsAndAlongAWallAndFallsAsleep) {
    TiledFloor();
    Box("Wall", "Wall", {2.5f, 1, 5}, {1, 2, 30});
    GameObject& walker = Walker({}, "Enemy");
    Shot({0, 1, 1}, {});
    BodyOf(walker).SetKinematic(false);
    BodyOf(walker).AddVelocity({3, 0, 9});
    for (int frame = 0; frame < 150; ++frame) {
        StepFrames();
        // Checked after each frame, since a hop on a seam would be over by the end.
        ASSERT_NEAR(walker.Position().y, 0, 0.02f);
    }
    // The wall's face is at x 2, and the capsule's radius of 0.45 leaves its centre at 1.55.
    EXPECT_NEAR(walker.Position().x, 1.55f, 0.02f);
    EXPECT_GT(walker.Position().z, 5);
    EXPECT_TRUE(BodyOf(walker).IsSleeping());
}

TEST_F(PhysicsTest, AThrownBodyLandsWhereBallisticsSay) {
    TiledFloor();
    GameObject& walker = Walker({});
    BodyOf(walker).SetKinematic(false);
    // Starting with minus half of gravity cancels the fall over one second: -g/2 + g/2 = 0, which
    // leaves the 6 units forwards.
    BodyOf(walker).SetVelocity(FORWARD * 6.0f - physics::Gravity() / 2.0f);
    StepSeconds(1);
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, 6), 0.15f));
}

TEST_F(PhysicsTest, CastsSeeTheWorldAsItStandsAndPassOverTheFloor) {
    TiledFloor();
    Zone();
    GameObject& wall = Box("Wall", "Wall", {0, 1, 50}, {4, 2, 1});
    GameObject& enemy = Walker({0, 0, 5}, "Enemy");
    StepFrames();
    // Moved after the last step, so the queries below must find the wall at 9 and not at 50.
    wall.SetPosition({0, 1, 9});

    const Solid standing = Solid::Capsule(UP * 0.45f, UP * 1.35f, 0.45f);
    const std::vector<CastHit> hits = physics::CastAll(standing, FORWARD, UNLIMITED);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_TRUE(hits[0].collider.As<CapsuleCollider>());
    // The enemy's front is at 5 - 0.45 = 4.55, and the cast capsule's own radius takes off another
    // 0.45, giving 4.1. For the wall it is 8.5 - 0.45 = 8.05. The floor and the trigger are not
    // among the hits.
    EXPECT_NEAR(hits[0].distance, 4.1f, 0.01f);
    EXPECT_NEAR(hits[1].distance, 8.05f, 0.01f);
    EXPECT_THAT(hits[1].normal, IsNear(-FORWARD, 0.01f));
    EXPECT_FALSE(physics::Cast(standing, FORWARD, 4));
    // The cast starts inside the zone, so once triggers count, the distance is 0.
    EXPECT_EQ(physics::Cast(standing, FORWARD, 4, {.triggers = Triggers::Include}).value().distance, 0);

    const CastFilter walls{LayerMask::Of({"Wall"})};
    EXPECT_THAT(physics::CastRay({UP, FORWARD}, UNLIMITED, walls).value().point, IsNear(Vec3(0, 1, 8.5f), 0.01f));
    // On the diagonal the ray is at x 8.5 when it reaches the wall's depth, and the wall ends at x
    // 2.
    EXPECT_FALSE(physics::CastRay({UP, {1, 0, 1}}, UNLIMITED, walls));
    enemy.SetLayer(Layers::Index("Wall"));
    EXPECT_EQ(physics::Overlap(Solid::Sphere({0, 1, 7}, 2), walls).size(), 2);
    BodyOf(enemy).SetDetectsCollisions(false);
    EXPECT_THAT(physics::Overlap(Solid::Sphere({0, 1, 7}, 2), walls), ElementsAre(&ColliderOf(wall)));
}

// A cast looks at its candidates in the order it reaches their bounds and stops early; a turned box's bounds are
// reached long before the box itself, so the answer must still be the nearest hit of all.
TEST_F(PhysicsTest, TheNearestHitIsTheFirstOfAllHitsAmongScatteredTurnedShapes) {
    RandomSequence random(3);
    for (int i = 0; i < 40; ++i) {
        const Vec3 at{random.Range(-8.0f, 8.0f), random.Range(0.0f, 2.0f), random.Range(-8.0f, 8.0f)};
        if (i % 3 == 0) {
            Make("Ball", "Wall", at, R"("SphereCollider": {"radius": 0.5})");
        } else {
            Box(i % 2 ? "Plate" : "Block", "Wall", at, {random.Range(0.2f, 4.0f), 1, random.Range(0.2f, 0.6f)})
                .SetRotation(Euler(0, random.Range(0.0f, 360.0f), 0));
        }
    }
    StepFrames();
    const auto isBox = [](const Collider& collider) { return dynamic_cast<const BoxCollider*>(&collider) != nullptr; };
    int hits = 0;
    for (int cast = 0; cast < 200; ++cast) {
        const Solid probe = Solid::Sphere({random.Range(-9.0f, 9.0f), 1, random.Range(-9.0f, 9.0f)}, 0.2f);
        const Vec3 direction = Flat(random.InsideUnitSphere());
        const std::vector<CastHit> all = physics::CastAll(probe, direction, 12);
        const auto nearest = physics::Cast(probe, direction, 12);
        ASSERT_EQ(nearest.has_value(), !all.empty());
        if (!nearest) continue;
        ++hits;
        EXPECT_EQ(nearest->collider, all.front().collider);
        EXPECT_EQ(nearest->distance, all.front().distance);
        // The first box in the full list is the reference for the filtered cast, where a nearer
        // ball that the filter refuses must not end the search.
        const auto firstBox = std::ranges::find_if(all, [&](const CastHit& hit) { return isBox(*hit.collider); });
        const auto nearestBox = physics::Cast(probe, direction, 12, {}, isBox);
        ASSERT_EQ(nearestBox.has_value(), firstBox != all.end());
        if (nearestBox) EXPECT_EQ(nearestBox->collider, firstBox->collider);
    }
    // Keeps the test from passing on casts that mostly hit nothing.
    EXPECT_GT(hits, 100);
}

// Small searches look in squares of the ground, where a collider is filed again as it moves, changes layer or goes; the
// ground itself lies in too many squares to file, and a large search goes through the tree instead.
TEST_F(PhysicsTest, AnOverlapFindsWhatABruteForceFindsAsShapesMoveAcrossSquaresChangeLayerAndGo) {
    RandomSequence random(5);
    const auto somewhere = [&] {
        return Vec3{random.Range(-14.0f, 14.0f), random.Range(0.0f, 2.0f), random.Range(-14.0f, 14.0f)};
    };
    std::vector<GameObject*> shapes{&Box("Ground", "Wall", {0, -0.5f, 0}, {60, 1, 60})};
    for (int i = 0; i < 60; ++i) {
        shapes.push_back(i % 2 ? &Make("Ball", "Wall", somewhere(), R"("SphereCollider": {"radius": 0.3})")
                               : &Box("Block", "Wall", somewhere(), {random.Range(0.2f, 6.0f), 1, 0.5f}));
    }
    const CastFilter walls{LayerMask::Of({"Wall"})};
    for (int round = 0; round < 6; ++round) {
        // Each round changes every third shape. Rounds 3 to 5 repeat the choice of rounds 0 to 2,
        // so shapes that left the layer or were switched off come back. Starting from 1 or more
        // leaves the ground at index 0 alone.
        for (int i = 1 + round % 3; i < Count(shapes); i += 3) {
            GameObject& shape = *shapes[i];
            if (i % 7 == 0)
                shape.SetLayer(Layers::Index(shape.Layer() == Layers::Index("Wall") ? "Enemy" : "Wall"));
            else if (i % 11 == 0)
                shape.SetActive(!shape.IsActiveSelf());
            else
                shape.SetPosition(somewhere());
        }
        StepFrames();
        for (int search = 0; search < 100; ++search) {
            // One search in ten has a radius of 12, to take the way of large searches.
            const Solid probe = Solid::Sphere(somewhere(), search % 10 ? random.Range(0.05f, 3.0f) : 12.0f);
            std::vector<Ref<Collider>> expected;
            for (GameObject* shape : shapes) {
                const Collider& collider = ColliderOf(*shape);
                // Repeats by hand what the query should filter by, then tests the shapes directly.
                // A new condition in the changes above needs its match here.
                if (shape->IsActiveSelf() && shape->Layer() == Layers::Index("Wall") &&
                    Overlaps(probe, collider.WorldSolid()))
                    expected.emplace_back(&ColliderOf(*shape));
            }
            ASSERT_THAT(physics::Overlap(probe, walls), testing::UnorderedElementsAreArray(expected))
                << "round " << round << ", search " << search;
        }
    }
}

} // namespace
} // namespace vx
