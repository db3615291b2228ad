/*
 * Plays whole dungeons with the bot and checks how they are laid out. The parameterized tests run
 * once for each dungeon in the list near the end: some play the scene or resume a saved run in it,
 * others only walk its zones, doors and spawners. The journey tests after them launch the game
 * themselves and follow a player through the tutorial and beyond. Both kinds steer the game with
 * the driver's text commands and read the outcome from its services, so an order of launching,
 * starting a scene and stepping time runs through them all.
 */
#include "drive/ActorCommands.h"
#include "drive/Screen.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/actors/ActorController.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/GameService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/flow/spawning/EnemySpawners.h"
#include "game/flow/spawning/GameObjectSpawnerController.h"
#include "game/flow/zones/EnemyZoneController.h"
#include "game/flow/zones/ZoneBoundingVolumeController.h"
#include "game/flow/zones/ZoneConnections.h"
#include "game/flow/zones/ZoneKinds.h"
#include "game/flow/zones/ZoneMarkers.h"
#include "game/flow/zones/ZoneService.h"
#include "game/ui/hud/DoorTextController.h"
#include "play/PlayTest.h"

namespace vx::game {
namespace {

struct Dungeon {
    const char* scene;
    float experience; // the share of all talents and gear with which the bot is sure to win
};

// GoogleTest finds this by argument-dependent lookup and names the dungeon in its messages, where
// it would otherwise print the struct's bytes.
void PrintTo(const Dungeon& dungeon, std::ostream* out) { *out << dungeon.scene; }

class DungeonTest : public PlayTest, public testing::WithParamInterface<Dungeon> {
protected:
    void SetUp() override {
        Launch();
        // Sent before the start, so that the run begins with the talents and gear. A share of 0
        // sends nothing, and the profile stays as Launch left it.
        if (GetParam().experience > 0) Do(fmt::format("veteran {}", GetParam().experience));
        Do(fmt::format("start {}", GetParam().scene));
        StepSeconds(1);
    }

    static const std::vector<Ref<ZoneController>>& Zones() { return GetService<ZoneService>().Zones(); }
};

TEST_P(DungeonTest, TheBotWinsAndBanksTheRun) {
    EXPECT_TRUE(PlayToTheEnd());
    // Read between the end of the run and the way home, so the last check covers what the closing
    // screens do to the coins. An equal amount passes.
    const int coins = Profile().m_coins;
    TapUntilHome();
    EXPECT_TRUE(Profile().m_ftueCompleted);
    EXPECT_GE(Profile().m_coins, coins);
}

// Saved runs and doors go by paths and numbers.
TEST_P(DungeonTest, ZonesHaveUniquePathsAndGapFreeNumbers) {
    std::set<std::string> paths;
    std::vector<int> numbers;
    for (const auto& zone : Zones()) {
        // The insertion reports false for a path that is already in the set.
        EXPECT_TRUE(paths.insert(zone->Object().Path()).second) << zone->Path();
        if (zone->ZoneID() != NO_ZONE_ID) numbers.push_back(zone->ZoneID());
    }
    std::ranges::sort(numbers);
    // The spawn zone must bear the lowest number. If it is 0, then 0, 1, 2 passes, the gap in 0, 2
    // fails at index 1, and the duplicate in 0, 1, 1 fails at index 2.
    const int first = GetService<ZoneService>().SpawnZone()->ZoneID();
    for (int i = 0; i < Count(numbers); ++i) EXPECT_EQ(numbers[i], first + i);
    EXPECT_EQ(FindComponents<EndZoneController>().size(), 1u);
}

// A sign counts rooms from one: it bears the number of the earlier of its two rooms, or that of the later when the
// earlier has none, and the way out says "End".
TEST_P(DungeonTest, EveryDoorSignFollowsTheRoomNumbers) {
    int exits = 0;
    for (const auto& door : FindComponents<FtueDungeonDoorController>()) {
        // The connection sits on the door's parent, and the test stops at a door without one,
        // since everything below reads from it.
        const auto connection = door->Object().Parent()->GetComponent<ZoneConnectionController>();
        ASSERT_TRUE(connection && door->DoorText()) << door->Path();
        const int earlier = connection->NextZone()->ZoneID(), later = connection->PreviousZone()->ZoneID();
        // Rooms 2 and 3 give "3". With no earlier number (-1) and a later room 0, the sign is "1".
        // A way out replaces either.
        std::string expected = earlier >= 0 ? std::to_string(earlier + 1) : std::to_string(later + 1);
        if (connection->HasDoorString("GameExit")) {
            expected = "End";
            ++exits;
        } else if (earlier < 0 && later < 0) {
            continue; // the template's own sign stays
        }
        EXPECT_EQ(door->DoorText()->GetText(), expected) << connection->Object().Name();
    }
    EXPECT_EQ(exits, 1);
}

TEST_P(DungeonTest, EveryZoneIsJoinedUpAndCanBeResumedIn) {
    for (const auto& zone : Zones()) {
        SCOPED_TRACE(zone->Path());
        const Bounds box = zone->BoundingVolume().Collider().WorldBounds();
        EXPECT_LT(box.min.y, 0);
        // Links must run both ways: an anchor whose partner points at another anchor, or at none,
        // fails.
        for (const auto& anchor : zone->Anchors()) EXPECT_TRUE(anchor->Other() && anchor->Other()->Other() == anchor);
        if (zone->As<EnemyZoneController>()) EXPECT_TRUE(zone->Object().Find("ShopDropTransform"));
        // Only numbered zones can be resumed in, so the rest need no spawn plane.
        if (zone->ZoneID() == NO_ZONE_ID) continue;

        const auto plane = zone->GetComponentInChildren<PlayerSpawnPlaneController>();
        ASSERT_TRUE(plane);
        for (int slot = 0; slot < 3; ++slot) {
            const Vec3 start = plane->GetSpawnPositionAndRotation(3, slot).position;
            EXPECT_TRUE(box.Contains(start) && navigation::NearestPoint(start, 0.3f, {})) << "slot " << slot;
        }
    }
}

// An enemy that starts inside a wall can be neither reached nor shot, and the doors stay shut.
TEST_P(DungeonTest, EveryEnemyOfEveryGroupStartsOnTheFloor) {
    for (const auto& zone : FindComponents<EnemyZoneController>()) {
        // The field is looked up by its name as text, so renaming the member breaks this at run
        // time and not when compiling.
        for (const auto& group : *zone->FindField<std::vector<Ref<GameObject>>>("m_enemiesPrefab")) {
            for (const auto& spawner : group->GetComponentsInChildren<EnemySpawnerController>()) {
                if (*spawner->FindField<int>("m_teamIndex") != ENEMY_TEAM) continue;
                // The group is a prefab that has not been placed, so its spawner's position counts
                // as one in the zone's space.
                const Vec3 start = zone->Object().ToWorld(spawner->SpawnTransform().Position());
                EXPECT_TRUE(navigation::NearestPoint(start, 0.5f, {})) << zone->Path() << " " << spawner->Path();
            }
        }
    }
}

// What a zone makes when it is entered, in the zone's own space.
std::vector<Ref<GameObject>> ContentOf(ZoneController& zone) {
    // An enemy zone lists several groups and an open zone has a single prefab, which may be null,
    // so callers check each entry. Other kinds of zone give an empty list.
    if (const auto enemies = zone.As<EnemyZoneController>())
        return *enemies->FindField<std::vector<Ref<GameObject>>>("m_enemiesPrefab");
    if (const auto open = zone.As<OpenZoneController>()) return {*open->FindField<Ref<GameObject>>("m_prefab")};
    return {};
}

// A run resumes on the spawn plane of its zone while the clouds still cover the screen: nothing may wait for the player
// there, whichever group the zone draws.
TEST_P(DungeonTest, EverySpawnerKeepsClearOfEverySpawnPlane) {
    constexpr float CLEARANCE = 3;
    for (const auto& zone : Zones()) {
        const auto plane = zone->GetComponentInChildren<PlayerSpawnPlaneController>();
        if (!plane) continue;
        for (const auto& group : ContentOf(*zone)) {
            if (!group) continue;
            for (const auto& spawner :
                 group->GetComponentsInChildren<GameObjectSpawnerController>(Search::IncludeInactive)) {
                // Both points are flattened, so a difference in height does not pass for
                // clearance.
                const Vec3 start = Flat(zone->Object().ToWorld(spawner->SpawnTransform().Position()));
                for (int slot = 0; slot < 3; ++slot) {
                    const Vec3 player = Flat(plane->GetSpawnPositionAndRotation(3, slot).position);
                    EXPECT_GE(Distance(start, player), CLEARANCE) << zone->Path() << " " << spawner->Path();
                }
            }
        }
    }
}

TEST_P(DungeonTest, ARunResumedInAnyZoneLosesNothingBeforeTheScreenUncovers) {
    const auto isPlayedHere = [](const std::string& path) {
        return Content::Load<GameModeDefinition>(path).DefaultConfiguration().SceneName() == GetParam().scene;
    };
    const std::vector<std::string> modes = Content::List("data/modes");
    // The saved run names its mode by key, so the mode is found through the scene its default
    // configuration plays. A dungeon added to the list needs such a mode.
    const std::string key(Content::Load<GameModeDefinition>(*std::ranges::find_if(modes, isPlayedHere)).Key());
    std::vector<int> numbers; // but the end, which ends the run at once
    for (const auto& zone : Zones()) {
        if (zone->ZoneID() != NO_ZONE_ID && !zone->As<EndZoneController>()) numbers.push_back(zone->ZoneID());
    }
    for (const int number : numbers) {
        SCOPED_TRACE(fmt::format("zone {}", number));
        Launch();
        MatchProfileData& run = GetService<PlayerProfileService>().Load<MatchProfileData>();
        run.gameDefinitionKey = key;
        // Set before the start command, which is what takes up the saved run.
        run.zoneID = run.enemyZoneID = number;
        Do(fmt::format("start {}", GetParam().scene));

        // The worst health seen, relative to full: 100 of 100 gives 0, 80 of 100 gives -20, and
        // healing later does not raise it again. It stays at UNLIMITED if no hero ever appears,
        // which fails the check below as well.
        float lowest = UNLIMITED;
        // The condition also does the measuring, as it is called again and again while the game
        // steps.
        const auto isUncovered = [&] {
            if (const auto hero = GetService<GameService>().LocalPlayerActor(); hero && hero->IsAttached())
                lowest = std::min(lowest, hero->Health() - hero->MaxHealth());
            return !GetService<UserInterfaceService>().IsScreenCovered();
        };
        ASSERT_TRUE(StepUntil(10, isUncovered));
        EXPECT_EQ(GetService<ZoneService>().CurrentZone()->ZoneID(), number);
        EXPECT_EQ(lowest, 0);
    }
}

// The empty prefix leaves the tests named DungeonTest.Name/0 to /4, in this order.
INSTANTIATE_TEST_SUITE_P(, DungeonTest,
                         testing::Values(Dungeon{"TEST_FTUE_Dungeon", 0}, Dungeon{"LinearDungeon", 0.4f},
                                         Dungeon{"DefaultGameMode", 0.7f}, Dungeon{"OutrunGameMode", 1},
                                         Dungeon{"TEST_Mechanics_Dungeon", 0.7f}));

using JourneyTest = PlayTest;

// The same Boot scene leads to the tutorial with a new profile, and Home once the tutorial is
// done. Whether the second run is won is not checked, only that it pays.
TEST_F(JourneyTest, ANewPlayerGoesThroughTheTutorialAndOnIntoARunByTouchAlone) {
    Launch("Boot");
    Do("wait 10 TEST_FTUE_Dungeon");
    EXPECT_TRUE(PlayToTheEnd());
    TapUntilHome();

    Launch("Boot");
    Do("wait 10 Home");
    StepSeconds(2);
    Do("tap PlayButton");
    Do("wait 10 LinearDungeon");
    const int coins = Profile().m_coins;
    PlayToTheEnd();
    TapUntilHome();
    EXPECT_GT(Profile().m_coins, coins);
}

TEST_F(JourneyTest, TheTutorialsSpecialLessonOutlastsAFall) {
    Launch();
    Do("start TEST_FTUE_Dungeon");
    // Short turns of the bot, so that it stops soon after it enters the lesson's room.
    const int lesson = GetService<GameService>().FtueSpecialMoveIndex();
    while (GetService<ZoneService>().CurrentZone()->ZoneID() < lesson) Do("autoplay 0.2");
    // The lesson is on when its text shows, the special button is there and the stick is gone. It
    // must return after the fall, hold for ten seconds unused, and give the stick back once the
    // special is tapped.
    const auto isTaught = [&] {
        return IsTextVisible("USE YOUR SPECIAL") && FindTarget("SpecialButton") && !Thumb::HasStick();
    };
    EXPECT_TRUE(StepUntil(6, isTaught));

    Do("fall");
    Do("wait 5 CONTINUE");
    StepSeconds(0.5); // as the dialog grows
    Do("tap CONTINUE");
    EXPECT_TRUE(StepUntil(2, isTaught)) << driver->Execute("state").Dump();
    StepSeconds(10);
    EXPECT_TRUE(isTaught()) << "until the special is used";
    Do("tap SpecialButton");
    EXPECT_TRUE(StepUntil(3, Thumb::HasStick));
    EXPECT_EQ(Do("state")["errors"].Integer(), 0);
}

// Where a lesson of the tutorial lies on the screen, in canvas units.
Rect OnScreen(const GameObject& lesson) {
    const GameObject& board = *lesson.Find("Board");
    const Rect area = UiRect::AreaOf(board);
    // Starts inside out, so that the first corner sets both ends.
    Rect shown{Vec2(UNLIMITED), Vec2(-UNLIMITED)};
    // All four corners are needed, as a board seen at an angle is no upright rectangle on the
    // screen, and two opposite corners could miss part of its extent.
    for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        // Canvas space is measured from the middle of the screen; half a screen is added to
        // measure from its corner. On a canvas of 540 by 960, (0, 0) becomes (270, 480).
        const Vec2 point = Vec2(GetService<UserInterfaceService>().WorldToCanvasSpace(board.ToWorld({corner, 0}))) +
                           Canvas::ScreenSize() / 2.0f;
        shown = {glm::min(shown.min, point), glm::max(shown.max, point)};
    }
    return shown;
}

// Rectangles that only share an edge do not overlap: 0 to 10 and 10 to 20 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A hero who walks onto the spot of a lesson still reads it whole, clear of the hero, of the resting stick and of the
// special button; and each lesson goes with its room, so that none lies under the controls in the next.
TEST_F(JourneyTest, EachLessonStaysInSightWhileItsRoomLasts) {
    for (const Vec2& screen : {Vec2(540, 960), Vec2(540, 1200), Vec2(720, 960)}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        // The size must be set before the launch that follows, so each shape of screen gets a game
        // of its own.
        options.screenSize = screen;
        Launch();
        Do("start TEST_FTUE_Dungeon");
        StepSeconds(4); // the opening banner, and the first lesson that follows it
        auto& zones = GetService<ZoneService>();
        Ref<GameObject> previous;
        for (const auto& zone : zones.Zones()) {
            const Ref<GameObject> lesson = zone->Object().Find("Lesson");
            if (!lesson) continue;
            SCOPED_TRACE(zone->ZoneID());
            while (zones.CurrentZone()->ZoneID() < zone->ZoneID()) Do("autoplay 0.2");
            // By the time the hero is in this room, the lesson of the one before must be gone.
            if (previous) EXPECT_FALSE(previous->IsActive());
            // Half a unit past the lesson along z: one at z 12 gives "walk 0 12.5 4".
            Do(fmt::format("walk 0 {} 4", lesson->Position().z + 0.5f));
            StepSeconds(1.5);
            ASSERT_TRUE(lesson->IsActive());
            const Rect shown = OnScreen(*lesson);
            // Across the screen the lesson must fit whole, while up and down this asks only for an
            // overlap.
            EXPECT_TRUE(Overlap(shown, {Vec2(0), Canvas::ScreenSize()}) && shown.min.x >= 0 &&
                        shown.max.x <= Canvas::ScreenSize().x);
            const Vec3 hero = GetService<GameService>().LocalPlayerActor()->Object().Position();
            // One point at the hero's feet and one above, to stand for the whole figure.
            for (const float height : {0.0f, 2.5f}) {
                const Vec2 point = Vec2(GetService<UserInterfaceService>().WorldToCanvasSpace(hero + UP * height)) +
                                   Canvas::ScreenSize() / 2.0f;
                EXPECT_FALSE(shown.Contains(point)) << "the hero stands on it, at height " << height;
            }
            for (const char* control : {"Ring", "SpecialButton"}) {
                // A control that is not on the screen cannot cover the lesson, so it is passed
                // over.
                if (const auto target = FindTarget(control)) {
                    EXPECT_FALSE(Overlap(shown, UiRect::WorldAreaOf(*target->object))) << control;
                }
            }
            // In this room the stick goes away until the special is used, so the test uses it
            // before going on to the next.
            if (zone->ZoneID() == GetService<GameService>().FtueSpecialMoveIndex()) {
                EXPECT_TRUE(StepUntil(6, [] { return FindTarget("SpecialButton").has_value() && !Thumb::HasStick(); }));
                Do("tap SpecialButton");
            }
            previous = lesson;
        }
        EXPECT_EQ(Do("state")["errors"].Integer(), 0);
    }
}

TEST_F(JourneyTest, StandingStillLoses) {
    Launch();
    Do("start LinearDungeon");
    const auto isFighting = [] { return !GetService<GameService>().ActorsForTeamAlive(ENEMY_TEAM).empty(); };
    // If the clock runs out first, the scene is still the dungeon and the check for Home fails.
    while (Scenes::Current() == "LinearDungeon" && Time::Now() < 1200) {
        const bool hasDialog = !Do("state")["dialogs"].Items().empty();
        // It walks only to get to the next fight, or out from behind cover once in a while.
        Do(isFighting() && !hasDialog ? "step 12" : "step 0");
        Do("autoplay 0.5");
    }
    EXPECT_EQ(Scenes::Current(), "Home");
    // Home is reached after a win as well, so the screen shown there tells that the run was lost.
    EXPECT_NE(Screen(), "GameCompleteScreen");
}

} // namespace
} // namespace vx::game
