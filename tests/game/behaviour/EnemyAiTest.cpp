/*
 * Scripted walls, spawners and waypoints surround enemies whose movement and attacks are then
 * judged by where they stand and when their weapons fire. Each match test begins with Start(),
 * which also keeps the hero from shooting, so nothing but the enemy's own behaviour decides the
 * outcome. Time passes only through the Step calls, and StepUntil() gives up after its limit in
 * seconds. Shots are counted through the weapon's Fired event into one counter per test, so a test
 * subscribes just the enemy it asks about.
 */
#include "engine/animation/Animator.h"
#include "game/behaviour/ai/Waypoints.h"
#include "game/combat/weapons/IWeapon.h"
#include "game/network/NetworkEvents.h"
#include "support/MatchTest.h"

namespace vx::game {
namespace {

class EnemyAiTest : public MatchTest {
protected:
    void Start(std::string_view rooms = ONE_ROOM) {
        StartMatch(rooms);
        Hero().Input()->SetShootingEnabled(false);
    }
    // The count starts at the subscription, so this must come before the step in which a shot
    // matters. The weapon has to be attached already, since it is looked up among the enemy's
    // children.
    void CountShotsOf(ActorController& enemy) {
        enemy.GetComponentInChildren<IWeapon>()->Fired.Add(&listener, [this] { ++shots; });
    }

    Tracked listener;
    int shots = 0;
};

TEST_F(EnemyAiTest, ItChasesRoundAWallAndAttacks) {
    Start();
    // The wall is 9 wide around x = -1.5, so it reaches from -6 to 3 and covers the enemy's
    // straight way from x = -3. Ending beyond x = 1 shows that it went towards the right end.
    Spawn(R"({ "layer": "Wall", "position": [-1.5, 1, 8], "BoxCollider": { "size": [9, 3, 1] } })");
    ActorController& enemy = SpawnEnemy("EnemyBadlander01", {-3, 0, 13});
    EXPECT_TRUE(StepUntil(15, [] { return Hero().Health() < Hero().MaxHealth(); }));
    EXPECT_GT(enemy.Object().Position().x, 1);
}

// The first one stands in a gap of a wall and shoots through it; the one behind it can only get a clear shot from
// the gap, and there is no room to step round the first.
TEST_F(EnemyAiTest, ItSqueezesPastAnotherThatStandsShootingInAGap) {
    Start();
    // The two walls span -7 to 3 and 5 to 7, which leaves a gap 2 wide with the first enemy in its
    // middle at x = 4. Doubled braces are literal ones for fmt.
    for (const auto& [x, width] : {std::pair(-2, 10), std::pair(6, 2)}) {
        Spawn(fmt::format(R"({{ "layer": "Wall", "position": [{}, 1, 8], "BoxCollider": {{ "size": [{}, 3, 1] }} }})",
                          x, width));
    }
    ActorController& first = SpawnEnemy("EnemyBadlander01", {4, 0, 8});
    StepSeconds(1);
    ActorController& second = SpawnEnemy("EnemyBadlander01", {4, 0, 13});
    CountShotsOf(second);
    EXPECT_TRUE(StepUntil(15, [&] { return shots > 0; }));
    // The second must find its own way past; a first enemy pushed out of the gap would make the
    // test pass for the wrong reason.
    EXPECT_THAT(first.Object().Position(), IsNear(Vec3(4, 0, 8), 0.3f));
}

TEST_F(EnemyAiTest, AStunInMidAttackOnlyDelaysIt) {
    Start();
    ActorController& enemy = SpawnEnemy("EnemyBadlander01", {0, 0, 8});
    CountShotsOf(enemy);
    // The stun has to fall after the attack has begun and before its shot. The later check for
    // zero shots covers both, because the count runs from the spawn.
    ASSERT_TRUE(StepUntil(5, [&] { return enemy.Animator()->CurrentState().shortNameHash == AnimatorHash("Attack"); }));
    enemy.Stun(2);
    StepSeconds(1.9);
    EXPECT_EQ(shots, 0);
    // Two shots are asked for, so that the interrupted attack is followed by a further one and the
    // enemy is not left stuck after the stun.
    EXPECT_TRUE(StepUntil(8, [&] { return shots >= 2; }));
}

// The enemy sees next to nothing, so that it has time for its rounds.
TEST_F(EnemyAiTest, ItPatrolsUntilItIsHurtAndThenSearchesForItsAttacker) {
    Start();
    // The template is replaced before the spawner exists, so that the enemy it produces already
    // has the short sight and the patrol tree.
    Content::Replace("templates/enemies/EnemyBadlander01", R"({
        "base": "@templates/actors/WalkingEnemy", "SphereActorVisionController": { "m_radius": 1 },
        "AiBehaviourTreeActorInputController": { "m_aiBehaviourTree": "PatrolTree" },
        "children": [{ "base": "@templates/ai/PatrolTree" }] })");
    // Waypoint positions are relative to the spawner, which is not rotated: West is at (-4, 0, 15)
    // in the world and East at (4, 0, 15).
    Spawn(R"({ "base": "@templates/spawners/EnemySpawner", "position": [0, 0, 15], "rotation": [0, 0, 0],
        "EnemySpawnerController": { "m_prefab": "@templates/enemies/EnemyBadlander01" },
        "EnemySpawnerAiPathController": { "m_waypoints": ["West", "East"] },
        "children": [{ "name": "West", "position": [-4, 0, 0], "WaypointController": {} },
                     { "name": "East", "position": [4, 0, 0], "WaypointController": {} }] })");
    ASSERT_TRUE(StepUntil(3, [] { return !Game().ActorsForTeamAlive(ENEMY_TEAM).empty(); }));
    const Ref<ActorController> enemy = Game().ActorsForTeamAlive(ENEMY_TEAM).front();
    const auto reaches = [&](Vec3 place) {
        return StepUntil(10, [&] { return Distance(enemy->Object().Position(), place) < 1.6f; });
    };
    // Returning to West shows that the round repeats after its last waypoint.
    for (const float x : {-4.0f, 4.0f, -4.0f}) EXPECT_TRUE(reaches({x, 0, 15})) << x;

    // The place to search comes from the event's actorPosition, which is given here independently
    // of where the hero stands.
    enemy->Entity().Send(DamageEvent{.value = 1, .actorEntity = Hero().Entity(), .actorPosition = {4, 0, 7}});
    EXPECT_TRUE(reaches({4, 0, 7}));
}

// OnEvaluateWaypoint() only reports on a stay that has begun, while EvaluateWaypoint() begins one.
// With a delay of 2, early starts at 0 s and late at 1 s; at 2.1 s early is done, but late has
// waited only 1.1 s.
TEST_F(EnemyAiTest, EachActorStaysAtADelayWaypointOnItsOwnClock) {
    using enum BehaviourReturnStatus;
    Start();
    GameObject& point = Spawn(R"({ "DelayWaypointController": { "m_delay": 2 } })");
    IAiWaypoint& waypoint = *point.GetComponent<DelayWaypointController>();
    ActorController& early = SpawnEnemy("EnemyBadlander01", {-3, 0, 13});
    ActorController& late = SpawnEnemy("EnemyBadlander01", {3, 0, 13});

    EXPECT_EQ(waypoint.OnEvaluateWaypoint(early), Failure); // not there yet
    EXPECT_EQ(waypoint.EvaluateWaypoint(early), Running);
    StepSeconds(1);
    EXPECT_EQ(waypoint.EvaluateWaypoint(late), Running);
    StepSeconds(1.1);
    EXPECT_EQ(waypoint.EvaluateWaypoint(early), Success);
    EXPECT_EQ(waypoint.EvaluateWaypoint(late), Running);
    EXPECT_EQ(waypoint.OnEvaluateWaypoint(early), Failure); // it has left, and a new stay starts the clock again
    EXPECT_EQ(waypoint.EvaluateWaypoint(early), Running);

    // Switching the waypoint off forgets the stays in progress, so late, which was still waiting,
    // counts as not there.
    point.SetActive(false);
    point.SetActive(true);
    EXPECT_EQ(waypoint.OnEvaluateWaypoint(late), Failure);
}

} // namespace
} // namespace vx::game
