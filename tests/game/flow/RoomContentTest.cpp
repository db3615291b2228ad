/*
 * Starts a match in a room, changes something in it and checks how the contents answer: spawners,
 * hazards, traps, force fields, triggers, barrels, pickups and the camera. Most tests hand
 * StartWith a piece of JSON with the room's children, then walk the hero north through them or let
 * time pass, and read the result from Find, Enemies or the hero's lost hit points. StartWith has
 * to come before Find and HitPointsLost, which look at the current zone and the living hero.
 * Crates serve as the enemies, spawned by the test or by a spawner under test.
 */
#include "support/FlowTest.h"

#include "engine/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "game/combat/buffs/StatusEffectController.h"
#include "game/core/audio/AudioService.h"
#include "game/core/audio/SoundSources.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/camera/CameraService.h"
#include "game/flow/hazards/ExplodingBarrelController.h"
#include "game/flow/hazards/Traps.h"
#include "game/flow/scripting/IKey.h"
#include "game/flow/scripting/NetworkTriggers.h"
#include "game/flow/scripting/SwitchController.h"
#include "game/flow/spawning/EnemySpawners.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/progression/loot/LootService.h"

namespace vx::game {
namespace {

// Stands in for a key pickup. Its kind can be changed in mid-test, and using it only counts, so
// the object stays with the hero and can be asked afterwards.
struct CarriedKey : Component, IKey {
    const std::string& Key() const override { return kind; }
    void UseKey() override { ++uses; }

    std::string kind;
    int uses = 0;
};

class RoomContentTest : public FlowTest {
protected:
    static constexpr const char* CRATE = "EnemyDestructibleCrate";

    // One room with these children.
    void StartWith(std::string_view children) {
        // Doubled braces are literal ones to fmt; the single pair takes the children. They are
        // pasted in unchanged, so several need commas between them, and an empty string gives an
        // empty list.
        StartMatch(fmt::format(R"({{ "base": "@templates/zones/Room", "ZoneController": {{ "m_zoneID": 0 }},
                                     "children": [{}] }})",
                               children));
        // A hero that shoots could hurt the crates whose number and hit points the tests check.
        Hero().Input()->SetShootingEnabled(false);
    }
    // The name must exist in the current room, as the result is dereferenced unchecked. A child
    // without a "name" goes by the last part of its template's path, as EnemySpawner does.
    static GameObject& Find(std::string_view name) { return *Zones().CurrentZone()->Object().Find(name); }
    // Counted from full health, so the hits of a whole test add up.
    static float HitPointsLost() { return Hero().MaxHealth() - Hero().HitPoints(); }
};

TEST_F(RoomContentTest, ASpawnerDoesNotDestroyTheSuccessorOfWhatItMade) {
    StartWith(R"({ "base": "@templates/spawners/EnemySpawner", "position": [3, 0, 9], "active": false,
                   "EnemySpawnerController": { "m_prefab": "@templates/enemies/EnemyDestructibleCrate" } })");
    Find("EnemySpawner").SetActive(true);
    // The crate's object is used again after its death, so this reference later points to the
    // successor.
    const Ref<ActorController> first = Enemies().at(0);
    ClearRoom();
    ActorController& successor = SpawnEnemy(CRATE, {-3, 0, 9});
    // Without the same object in both lives, the check below would pass without testing anything.
    ASSERT_EQ(&successor, first.Get());
    Find("EnemySpawner").SetActive(false);
    EXPECT_TRUE(successor.IsAlive());

    Find("EnemySpawner").SetActive(true);
    // The successor and the spawner's new crate. Switching the spawner off takes away only its
    // own, which leaves one.
    EXPECT_EQ(Enemies().size(), 2u);
    Find("EnemySpawner").SetActive(false);
    EXPECT_EQ(Enemies().size(), 1u);
}

TEST_F(RoomContentTest, ABoothKeepsToItsLimits) {
    StartWith(R"({ "name": "Booth", "position": [3, 0, 9],
        "Animator": { "graph": { "parameters": { "Spawn": "trigger" }, "states": [
            { "name": "Idle", "transitions": [{ "to": "Spawn", "when": ["Spawn"] }] },
            { "name": "Spawn", "clip": { "length": 0.2, "events": [[0.1, "Spawn"]] }, "transitions": [{ "to": "Idle" }] } ] } },
        "MultipleEnemySpawnerController": { "m_animator": ".", "m_parameters": {
            "m_prefab": "@templates/enemies/EnemyDestructibleCrate", "m_totalToSpawn": 3, "m_concurrentSpawnedLimit": 2 } } })");
    EXPECT_TRUE(Enemies().empty());
    FindComponent<MultipleEnemySpawnerController>()->StartSpawning();
    // Time for seven clips of 0.2 seconds, so it is the limit of two that holds the number down,
    // not the clock.
    StepSeconds(1.5);
    // Two stand at first. Clearing them makes way for the third and last of the total, and after
    // that nothing follows.
    for (const std::size_t expected : {2, 1, 0}) {
        EXPECT_EQ(Enemies().size(), expected);
        ClearRoom();
    }
}

TEST_F(RoomContentTest, AHazardHitsOnEntryAndThenAtItsInterval) {
    StartWith(R"({ "base": "@templates/traps/HazardPool", "position": [0, 0, 6],
                   "HazardComponent": { "m_damageRate": 2, "m_damageTime": 1 } })");
    WalkNorthTo(6);
    EXPECT_EQ(HitPointsLost(), 2);
    StepSeconds(2);
    // 2 on entry and 2 after each of two further seconds make 6.
    EXPECT_EQ(HitPointsLost(), 6);
    WalkNorthTo(9);
    StepSeconds(2);
    EXPECT_EQ(HitPointsLost(), 6);
}

TEST_F(RoomContentTest, AOneShotHazardHitsEachLifeOfAPooledActorOnce) {
    StartWith(R"({ "base": "@templates/traps/HazardPool", "position": [0, 0, 9],
                   "HazardComponent": { "m_oneShot": true, "m_damageRate": 1, "m_teamIndex": 1 } })");
    // The second crate may be the first one's object again, so the hazard must not take it for one
    // already hit.
    for (int life = 0; life < 2; ++life) {
        const ActorController& crate = SpawnEnemy(CRATE, {0, 0, 9});
        StepSeconds(1.5);
        EXPECT_EQ(crate.HitPoints(), crate.MaxHealth() - 1);
        ClearRoom();
    }
}

TEST_F(RoomContentTest, SpikesSpringUnderfootAndFollowTheirOwnSwitch) {
    StartWith(R"({ "base": "@templates/traps/PressureSpikeTrap", "position": [0, 0, 12] },
                 { "base": "@templates/traps/FloorSwitch", "position": [0, 0, 6], "FloorSwitchController": { "m_switchID": 1 } },
                 { "name": "Own", "position": [4, 0, 6], "base": "@templates/traps/SpikeTrap", "SpikePitController": { "m_switchID": 1 } },
                 { "name": "Other", "position": [-4, 0, 6], "base": "@templates/traps/SpikeTrap", "SpikePitController": {} })");
    // The way to 12 leads over the floor switch at 6, which raises the spikes with its ID. Both
    // switched traps lie 4 to the side, so only the pressure trap can hurt the hero.
    WalkNorthTo(12);
    EXPECT_TRUE(Find("Own").GetComponent<SpikeTrapController>()->IsRaised());
    EXPECT_FALSE(Find("Other").GetComponent<SpikeTrapController>()->IsRaised());
    // The pressure trap strikes with a delay: nothing is lost on arrival, but something is within
    // 0.7 seconds.
    EXPECT_EQ(HitPointsLost(), 0);
    StepSeconds(0.7);
    EXPECT_GT(HitPointsLost(), 0);
    WalkNorthTo(16);
    StepSeconds(1.5);
    EXPECT_FALSE(Find("PressureSpikeTrap").GetComponent<SpikeTrapController>()->IsRaised());
}

TEST_F(RoomContentTest, AForceFieldFallsOnlyToItsKey) {
    StartWith(R"({ "base": "@templates/doors/Key_Barrier", "position": [0, 0, 9] })");
    CarriedKey& key = GameObject::Create("Key", &Hero().Object()).AddComponent<CarriedKey>();
    key.kind = "Bomb";
    EXPECT_FALSE(WalkNorthTo(12));
    Do("wait 1 FIND A KEY TO DISABLE FORCEFIELDS");

    // Backs off first, so that the hero meets the field anew with the right key.
    WalkNorthTo(4);
    key.kind = "Key";
    WalkNorthTo(8);
    StepSeconds(1);
    EXPECT_TRUE(WalkNorthTo(12));
    EXPECT_EQ(key.uses, 1);
}

TEST_F(RoomContentTest, AShotRipplesAForceFieldWhereItStrikes) {
    StartWith(R"({ "base": "@templates/doors/Key_Barrier", "position": [0, 0, 9] })");
    GameObject& field = Find("Gate");
    const int parts = field.ChildCount();
    Network::Instantiate(*Content::FindTemplate("PlayerProjectile_AssaultRifle"), {2, 1, 6}, {},
                         ProjectileAttachProtocolToken{.actorEntity = Hero().Entity()});
    ASSERT_TRUE(StepUntil(1, [&] { return field.ChildCount() > parts; }));
    // Relies on the ripple being added as the field's last child.
    const auto& ripple = *field.Child(field.ChildCount() - 1).Child(0).GetComponent<Renderable>();
    EXPECT_NEAR(ripple.sphereCenter.x, 2, 0.3f);
    // The shot flies straight along z from x 2, and meets the field just short of its middle at 9.
    EXPECT_NEAR(ripple.sphereCenter.z, 8.8f, 0.3f);
    StepSeconds(1.5);
    EXPECT_EQ(field.ChildCount(), parts) << "the ripple is gone again";
}

TEST_F(RoomContentTest, TeamTriggersFireTheirLists) {
    StartWith(
        R"({ "name": "Lamps", "SwitchController": {}, "children": [{ "name": "A" }, { "name": "B" }, { "name": "C" }, { "name": "D" }] },
        { "name": "Gate", "layer": "Trigger", "position": [0, 0, 7], "NetworkEntity": {}, "BoxCollider": { "trigger": true },
          "ActorsLeaveTriggerController": { "m_trigger": [{ "on": "Lamps", "call": "SetName", "with": "B" }] } },
        { "name": "Watch", "NetworkEntity": {},
          "TeamKilledEventController": { "m_event": [{ "on": "Lamps", "call": "SetIndex", "with": -1 }] } })");
    const auto lit = [] { return Find("Lamps").GetComponent<SwitchController>()->SelectedChild().Name(); };
    // The event needs a death that empties the team, so a crate is spawned to be killed.
    const auto wipeOutTeam = [&] {
        SpawnEnemy(CRATE, {4, 0, 4});
        ClearRoom();
    };
    WalkNorthTo(7);
    // Standing in the box is not enough; the list fires on leaving it.
    EXPECT_EQ(lit(), "A");
    WalkNorthTo(11);
    EXPECT_EQ(lit(), "B");

    TeamKilledEventController& watch = *FindComponent<TeamKilledEventController>();
    watch.RegisterCallback();
    watch.Object().SetActive(false);
    watch.Object().SetActive(true);
    wipeOutTeam();
    EXPECT_EQ(lit(), "B") << "a watch that was put away has forgotten";
    watch.RegisterCallback();
    wipeOutTeam();
    // Index -1 selects the last child.
    EXPECT_EQ(lit(), "D");
}

TEST_F(RoomContentTest, TheZoneBoxAndTheCameraFollowTheNewActorAfterADeath) {
    StartMatch();
    Die();
    EXPECT_TRUE(Zones().ActiveZone()->ActorsInZone().empty());
    Do("tap ContinueButton");
    StepFrames(3);
    EXPECT_EQ(Zones().ActiveZone()->ActorsInZone().size(), 1u);
    EXPECT_EQ(CameraRig::Live(), &GetService<CameraService>().Camera()->PlayerCamera());

    // The camera that this match leaves on the stack must not come up in the next.
    Match().EndMatch(ENEMY_TEAM);
    Do("wait 5 Home");
    Game().StartGame(GameConfiguration(SCENE), true);
    AwaitMatch();
    Die();
    // The death takes the current match's camera off the stack, so one left from the match before
    // would now show.
    EXPECT_FALSE(CameraRig::Live());
}

TEST_F(RoomContentTest, ATappedBarrelBlowsUpAndIsHeardUnlessSoundIsOff) {
    StartWith("");
    for (const bool sound : {true, false}) {
        GetService<AudioService>().SetSoundFxEnabled(sound);
        // On the middle of the screen, where a tap without a target lands.
        const Ray sight = Camera::Main()->ScreenPointToRay(Camera::Main()->PixelSize() / 2.0f);
        // Follows the ray to the floor at y 0. From a height of 10 with a direction of -0.8 in y,
        // the quotient is -12.5, so the spot lies 12.5 along the ray.
        const Vec3 spot = sight.origin - sight.direction * (sight.origin.y / sight.direction.y);
        Game().InstantiateGameObject(*Content::FindTemplate("ExplodingBarrel"), spot, {});
        StepFrames(2);
        Do("tap");
        StepFrames(2);
        EXPECT_TRUE(FindComponents<ExplodingBarrelController>().empty());
        EXPECT_EQ(FindComponents<SoundEffectSource>().at(0)->IsPlaying(), sound);
        // Lets the first bang fade out, or it could still be playing in the silent round.
        StepSeconds(4);
    }
}

TEST_F(RoomContentTest, CurrencyPilesPayWhoeverWalksOverThem) {
    StartWith("");
    Game().InstantiateGameObject(*Content::FindTemplate("Consumable_Coins"), {0, 0, 6}, {});
    Game().InstantiateGameObject(*Content::FindTemplate("Consumable_AdventureCoins"), {0, 0, 9}, {});
    WalkNorthTo(12);
    StepSeconds(1);
    GetService<LootService>().CollectAll();
    EXPECT_EQ(Player().Coins, GetService<LootService>().CoinsAmount("Pile"));
    EXPECT_GT(Player().AdventureCoins, 0);
}

TEST_F(RoomContentTest, EveryStatusEffectIsFoundByItsKey) {
    Launch();
    const auto paths = Content::List("templates/status");
    // An empty listing would let the loop pass without a check.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto effect =
            Content::FindTemplate(std::filesystem::path(path).stem().string())->GetComponent<StatusEffectController>();
        // Compares addresses, so of two effects that share a key, one fails here.
        EXPECT_EQ(&Game().GetStatusEffect(effect->Key()), effect.Get()) << path;
    }
}

} // namespace
} // namespace vx::game
