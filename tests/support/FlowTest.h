/*
 * Gives tests a five-zone dungeon and the moves to play through it: walk north, clear a room, die.
 * A test passes DUNGEON to StartMatch first, as these helpers act on the running match. Progress
 * is read from the zone service and the profile store.
 */
#pragma once

#include "game/core/profile/MatchProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "support/MatchTest.h"

namespace vx::game {

// Matches in a dungeon of a spawn room (z from 0), a yard (12), a corridor (30), another yard (36) and the end (54).
class FlowTest : public MatchTest {
protected:
    // Entries without the outer brackets, because Prepare puts them inside a "children" list.
    static constexpr const char* DUNGEON = R"(
        { "base": "@templates/zones/SpawnZone" },
        { "base": "@templates/zones/EnemyZone", "name": "Yard1", "position": [0, 0, 12],
          "EnemyZoneController": { "m_zoneID": 1, "m_enemiesPrefab": ["@templates/dungeons/proving/TargetPractice"] } },
        { "base": "@templates/zones/CorridorZone", "position": [0, 0, 30] },
        { "base": "@templates/zones/EnemyZone", "name": "Yard2", "position": [0, 0, 36],
          "EnemyZoneController": { "m_zoneID": 2, "m_enemiesPrefab": ["@templates/dungeons/proving/TargetPractice"] } },
        { "base": "@templates/zones/EndZone", "position": [0, 0, 54], "EndZoneController": { "m_zoneID": 3 } })";

    static PlayerProfileService& Store() { return GetService<PlayerProfileService>(); }
    static MatchProfileData& SavedRun() { return Store().Load<MatchProfileData>(); }
    static PostMatchPlayerProfileData& Result() { return Store().Load<PostMatchPlayerProfileData>(); }
    static int ZoneID() { return Zones().CurrentZone()->ZoneID(); }
    static ActorList Enemies() { return Game().ActorsForTeamAlive(ENEMY_TEAM); }

    // Aims at x = 0. From z = 3 to 12 the way is 9 long, 60 strides of 0.15 in WalkTo.
    bool WalkNorthTo(float z) { return WalkTo({0, 0, z}); }
    void ClearRoom() {
        Game().DestroyAllEnemies();
        StepSeconds(1.5);
    }
    // Until the actor is gone.
    void Die() {
        // Taken once, so the wait follows this actor even if the player gets another.
        ActorController& hero = Hero();
        const auto isGone = [&] {
            if (hero.IsAlive()) hero.Kill(); // again and again, to outlast a respawn's shield
            return !hero.IsAttached();
        };
        // A timeout leaves only Die; the calling test runs on.
        ASSERT_TRUE(StepUntil(30, isGone));
        StepSeconds(0.4);
    }
};

} // namespace vx::game
