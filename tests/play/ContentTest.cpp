/*
 * Loads the game's content and checks rules between files that loading alone does not enforce:
 * which spawner makes what, which parts zones and cameras carry, and whether a mode's zone count
 * fits its scene. Files are found by listing folders, so a new one is covered without a change
 * here.
 */
#include "engine/base/Collections.h"
#include "game/flow/camera/CameraBehaviours.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/flow/zones/EnemyZoneController.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneController.h"
#include "game/flow/zones/ZoneMarkers.h"
#include "game/progression/loot/PickupObjectSpawnerController.h"
#include "support/GameTest.h"

namespace vx::game {
namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, EveryFileLoads) {
    Launch();
    EXPECT_NO_THROW(Content::LoadEverything());
}

// Pickups have spawners of their own kind, enemy zones mark the collider that brings out their enemies, and a game
// scene marks its camera.
TEST_F(ContentTest, MarkersAreWhereTheyBelong) {
    Launch();
    // Holds addresses, so the test relies on LoadTemplate giving the same object for a path each
    // time, the one that a spawner's prefab points to.
    std::set<const GameObject*> pickups;
    for (const std::string& path : Content::List("templates/pickups")) pickups.insert(&Content::LoadTemplate(path));

    // Owns the built scenes while roots points into them. The vector may move its elements as it
    // grows, but the root objects stay where they are.
    std::vector<BuiltScene> scenes;
    std::vector<const GameObject*> roots;
    for (const std::string& path : Content::List("templates")) roots.push_back(&Content::LoadTemplate(path));
    for (const std::string& path : Content::List("scenes")) {
        // BuildScene takes the name without its folder, so scenes/Yard becomes Yard.
        roots.push_back(scenes.emplace_back(Content::BuildScene(path.substr(path.find('/') + 1))).root.get());
    }
    for (const GameObject* root : roots) {
        for (const auto& spawner :
             root->GetComponentsInChildren<GameObjectSpawnerController>(Search::IncludeInactive)) {
            // A spawner with no prefab makes nothing, so neither kind is wrong for it.
            if (!spawner->Prefab()) continue;
            const bool makesPickup = pickups.contains(spawner->Prefab().Get());
            const bool isPickupSpawner = dynamic_cast<const PickupObjectSpawnerController*>(spawner.Get());
            // Works both ways: a pickup from an ordinary spawner fails, and so does a pickup
            // spawner that makes something else.
            EXPECT_EQ(makesPickup, isPickupSpawner) << spawner->Path();
        }
        for (const auto& zone : root->GetComponentsInChildren<EnemyZoneController>(Search::IncludeInactive)) {
            const auto volume = zone->GetComponentInChildren<ZoneBoundingVolumeController>(Search::IncludeInactive);
            EXPECT_TRUE(volume && volume->GetComponent<SpawnEnemiesColliderController>()) << zone->Path();
        }
        for (const auto& camera : root->GetComponentsInChildren<CameraController>(Search::IncludeInactive)) {
            EXPECT_TRUE(camera->GetComponent<CameraPlaneController>()) << camera->Path();
        }
    }
}

// The home screen knows a dungeon's zones by the count that its definition gives, and the game by its scene.
TEST_F(ContentTest, EachDungeonCountsTheZonesOfItsScene) {
    Launch();
    for (const std::string& path : Content::List("data/modes")) {
        const auto& dungeon = Content::Load<GameModeDefinition>(path);
        const BuiltScene scene = Content::BuildScene(dungeon.DefaultConfiguration().SceneName());
        // The set sorts the numbers and drops repeats, so zones that share a number count once.
        // Negative numbers are left out.
        std::set<int> ids;
        for (const auto& zone : scene.root->GetComponentsInChildren<ZoneController>(Search::IncludeInactive))
            if (zone->ZoneID() >= 0) ids.insert(zone->ZoneID());
        // Stops here when there are none, as the lines below read the first and last number.
        ASSERT_FALSE(ids.empty()) << path;
        // The tutorial's first zone has no number.
        EXPECT_LE(*ids.begin(), 1) << path;
        // Numbers 1, 2 and 3 give 3 - 1 + 1 = 3, which is their count. With 1 and 3 alone it would
        // be 3 against 2.
        EXPECT_EQ(*ids.rbegin() - *ids.begin() + 1, Count(ids)) << path << ": numbered without a gap";
        // The definition must know the highest zone and not the one after it, so a count too low
        // or too high fails.
        EXPECT_TRUE(dungeon.HasZone(*ids.rbegin()) && !dungeon.HasZone(*ids.rbegin() + 1)) << path;
    }
}

} // namespace
} // namespace vx::game
