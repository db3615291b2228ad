/*
 * Tests path finding and agent movement on meshes built from box colliders. The fixture lays a
 * floor and gives it one surface for Enemy agents and one for Boss agents; tests add walls, call
 * Build() and then place agents, which move either towards a destination as frames are stepped or
 * directly through Move. Expected positions follow from the boxes' sizes and from the margin that
 * the mesh keeps from edges and walls.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

// A yard of 20 by 20 units round the origin.
class NavigationTest : public WorldTest {
protected:
    NavigationTest() {
        RegisterPhysicsTypes(types);
        RegisterNavigationTypes(types);
        ShareContent("data/engine/Navigation.json");
        // The "#2" suffix lets one object carry two components of the same type.
        yard = Spawn(R"({"NavSurface": {"agentType": "Enemy", "layers": ["NavMesh"]},
                         "NavSurface#2": {"agentType": "Boss", "layers": ["NavMesh"]}})");
        // Two slabs of 20 by 10 meet at z = 0, with their tops at y = 0, so an agent's way across
        // the yard also crosses a seam.
        for (const float z : {-5, 5}) Box("NavMesh", {0, -0.5f, z}, {20, 1, 10});
    }

    GameObject& Box(std::string_view layer, Vec3 at, Vec3 size) {
        // Being children of the yard, the boxes move and vanish along with it.
        GameObject& box = Spawn(fmt::format(R"({{"layer": "{}", "BoxCollider": {{}}}})", layer), yard);
        box.SetPosition(at);
        box.SetLocalScale(size);
        return box;
    }
    // A wall across the yard, with a door 2 units wide at x = 0.
    Collider& WallWithDoor() {
        // Each wall spans 1 to 10 on its side (5.5 ± 4.5), up to the yard's edge, so the door is
        // the only way through.
        for (const float x : {-5.5f, 5.5f}) Box("Wall", {x, 1, 0}, {9, 2, 0.1f});
        return *Box("Wall", UP, {2, 2, 0.1f}).GetComponent<Collider>();
    }
    void Build() {
        for (const Ref<NavSurface>& surface : yard->GetComponents<NavSurface>()) surface->Build();
    }
    NavAgent& Agent(Vec3 at) {
        NavAgent& agent = *Spawn(R"({"NavAgent": {"agentType": "Enemy", "speed": 5}})").GetComponent<NavAgent>();
        agent.Warp(at);
        return agent;
    }
    static NavFilter For(std::string_view agentType) { return {navigation::FindAgentType(agentType).value()}; }
    static Vec3 At(const NavAgent& agent) { return agent.Object().Position(); }

    Ref<GameObject> yard;
};

TEST_F(NavigationTest, AShutDoorStopsAnAgentAndAnOpenOneLetsItThrough) {
    Collider& door = WallWithDoor();
    Build();
    const Vec3 start(-7, 0, -6), goal(-7, 0, 6);
    NavAgent& agent = Agent(start);
    EXPECT_EQ(agent.FindPath(goal).status, NavPath::Status::Partial);
    agent.SetDestination(goal);
    StepSeconds(4);
    EXPECT_LT(At(agent).z, -0.45f);

    // Neither Build nor SetDestination is called again: the opened door has to be noticed while
    // frames run, and the agent has to carry on to its old goal.
    door.SetEnabled(false);
    StepSeconds(5);
    EXPECT_THAT(At(agent), IsNear(goal, 0.01f));
    EXPECT_TRUE(agent.FindPath(start).IsComplete());
    // The same opening is too narrow for a Boss.
    EXPECT_FALSE(navigation::FindPath(goal, start, For("Boss")).IsComplete());

    // The door shuts on an agent standing in it. It must end up on the mesh on its own side, and a
    // move of 3 units towards the other side must not carry it through.
    agent.Warp({0, 0, 0.2f});
    door.SetEnabled(true);
    StepFrames(3);
    EXPECT_TRUE(agent.IsOnMesh());
    agent.Move({0, 0, -3});
    EXPECT_GT(At(agent).z, 0.45f);
}

TEST_F(NavigationTest, ARelativeMoveSlidesAlongWallsAndRoundCorners) {
    Box("Wall", {0, 1, 0}, {12, 2, 1});
    Box("Environment", {0, 1, -6}, {6, 2, 1}).SetRotation(Euler(0, 30, 0));
    Build();
    for (const Vec3& start : {Vec3(-5, 0, -1), Vec3(-3, 0, -6)}) {
        NavAgent& agent = Agent(start);
        // Against the straight wall the diagonal stride of about 0.1 keeps its 0.07 along x; along
        // the box turned by 30 degrees, 0.1 * cos 30° ≈ 0.087 remains. The bounds below catch an
        // agent that sticks as well as one that jumps.
        const Vec3 stride = start.z == -1 ? Vec3(0.07f, 0, 0.07f) : Vec3(0.1f, 0, 0);
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = At(agent);
            agent.Move(stride);
            ASSERT_THAT(Distance(At(agent), before), testing::AllOf(testing::Gt(0.04f), testing::Lt(0.12f)));
        }
    }

    // The wall ends at x = 6, so the agent slides one unit, rounds the corner and then has to get
    // clear of the far face at z = 0.5.
    NavAgent& agent = Agent({5, 0, -1});
    for (int frame = 0; frame < 60; ++frame) agent.Move({0.07f, 0, 0.07f});
    EXPECT_GT(At(agent).z, 1);
}

TEST_F(NavigationTest, EnablingSnapsToTheMeshAndDisablingDropsThePath) {
    NavAgent& agent = Agent({30, 0, 0});
    EXPECT_FALSE(agent.SetDestination({}));
    Build();
    // The agent walks further down, so this stop must not outlast being switched off and on and
    // given a new destination.
    agent.SetStopped(true);
    agent.SetEnabled(false);
    agent.Object().SetPosition({13, 2, 0});
    agent.SetEnabled(true);
    // The yard ends at x = 10 and the Enemy mesh half a unit before that; the height of 2 is
    // dropped as well.
    EXPECT_THAT(At(agent), IsNear(Vec3(9.5f, 0, 0), 0.01f));

    agent.SetDestination({});
    StepSeconds(0.5);
    EXPECT_THAT(agent.Velocity(), IsNear(Vec3(-5, 0, 0), 0.01f));
    EXPECT_THAT(agent.Object().Forward(), IsNear(-RIGHT, 0.01f));
    agent.SetEnabled(false);
    agent.SetEnabled(true);
    const Vec3 stoppedAt = At(agent);
    // At speed 5 a path that had survived would carry the agent about 2.5 units in this time.
    StepSeconds(0.5);
    EXPECT_EQ(At(agent), stoppedAt);
}

TEST_F(NavigationTest, NearestPointsAreExactOnTheMeshAndLimitedOffIt) {
    Build();
    const Vec3 onMesh(1.234f, 0, -5.678f);
    EXPECT_EQ(navigation::NearestPoint(onMesh, 0, For("Enemy")), onMesh);
    // The Boss mesh ends a full unit inside the yard's edge, at 9, which is 3 away and within the
    // limit of 4.
    EXPECT_THAT(navigation::NearestPoint({12, 0, 1}, 4, For("Boss")).value(), IsNear(Vec3(9, 0, 1), 0.01f));
    // The nearest corner, (9.5, 9.5), is 2.5 * √2 ≈ 3.54 away, beyond the limit of 3.
    EXPECT_FALSE(navigation::NearestPoint({12, 0, 12}, 3, For("Enemy")));
    EXPECT_FALSE(navigation::NearestPoint(onMesh, 4, For("Humanoid")));
}

TEST_F(NavigationTest, AThrongGetsThroughADoorAndGathersWithoutPilingUp) {
    WallWithDoor().SetEnabled(false);
    Build();
    // A disabled agent near the door must not hold up the others.
    Agent({0.2f, 0, -2}).SetEnabled(false);
    const Vec3 goal(4, 0, 6);
    std::vector<NavAgent*> throng;
    // All twelve start on one spot, so they also have to push apart.
    for (int i = 0; i < 12; ++i) throng.push_back(&Agent({-6, 0, -6}));
    for (int frame = 0; frame < 600; ++frame) {
        // Setting the same goal anew each frame must not keep an agent from getting there.
        for (NavAgent* agent : throng) agent->SetDestination(goal);
        StepFrames();
    }
    for (const NavAgent* agent : throng) {
        EXPECT_TRUE(agent->IsOnMesh());
        EXPECT_THAT(At(*agent), IsNear(goal, 2.5f));
        for (const NavAgent* other : throng) EXPECT_TRUE(agent == other || Distance(At(*agent), At(*other)) > 0.6f);
    }
}

TEST_F(NavigationTest, TwoWhoMeetHeadOnPassEachOther) {
    Build();
    NavAgent &north = Agent({0, 0, -5}), &south = Agent({0, 0, 5});
    north.SetDestination({0, 0, 5});
    south.SetDestination({0, 0, -5});
    for (int frame = 0; frame < 180; ++frame) {
        StepFrames();
        ASSERT_GT(Distance(At(north), At(south)), 0.8f);
    }
    EXPECT_THAT(At(north), IsNear(Vec3(0, 0, 5), 0.01f));
}

TEST_F(NavigationTest, ASurfaceThatIsBuiltAgainFollowsItsFloor) {
    Build();
    yard->SetPosition({30, 0, 0});
    // The yard now spans x from 20 to 40, and the new mesh has to replace the old one, so nothing
    // is left near the origin.
    Build();
    EXPECT_FALSE(navigation::NearestPoint({}, 4, For("Enemy")));
    EXPECT_TRUE(navigation::NearestPoint({30, 0, 0}, 0, For("Enemy")));
    yard->Destroy();
    StepSeconds(0.1);
    EXPECT_FALSE(navigation::NearestPoint({30, 0, 0}, 4, For("Enemy")));
}

} // namespace
} // namespace vx
