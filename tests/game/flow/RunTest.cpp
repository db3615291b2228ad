/*
 * Plays matches through the running game and checks what they leave behind: the result, the saved
 * run and the open dialogs. A test starts a match, walks the hero north by z coordinate, clears
 * rooms or dies, and reads the state through inherited accessors. Tests about resuming call
 * Relaunch and then Resume, and a run must be in the store before Resume. The expected counts
 * follow from the dungeon's layout: two enemies in each of the first two rooms, and the win on
 * reaching the third.
 */
#include "support/FlowTest.h"

#include "game/core/ui/DialogStackService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/progression/XPData.h"

namespace vx::game {
namespace {

class RunTest : public FlowTest {
protected:
    void Relaunch() {
        Launch();
        Prepare(DUNGEON);
    }
    // Needs a stored run whose mode is known, because Home deletes one of an unknown mode and then
    // there is nothing to restore.
    void Resume() {
        Scenes::LoadNow("Home");
        StepSeconds(1.5);
        Do("tap RestoreButton");
        AwaitMatch();
    }
};

TEST_F(RunTest, AFirstStartLeadsIntoTheTutorial) {
    Launch("Boot");
    AwaitMatch();
    EXPECT_EQ(Scenes::Current(), GameService::FTUE_SCENE);
    EXPECT_EQ(Player().Lives, UNLIMITED_LIVES);
    EXPECT_EQ(Zones().ActiveZone(), Zones().SpawnZone());
    Do("quit");
    EXPECT_FALSE(Store().Exists<MatchProfileData>());
}

TEST_F(RunTest, IsPlayedFromRoomToRoomAndEndsAtHome) {
    StartMatch(DUNGEON);
    ASSERT_TRUE(WalkNorthTo(15));
    EXPECT_EQ(ZoneID(), 1);
    ASSERT_EQ(Enemies().size(), 2u);
    EXPECT_EQ(Enemies()[0]->Entity().AttachToken<InstantiateActorProtocolToken>()->modifierJson, "{}");
    // With shooting on, the hero could kill the enemies during these walks, and the door ahead
    // would then open for the wrong reason.
    Hero().Input()->SetShootingEnabled(false);
    EXPECT_FALSE(WalkNorthTo(9)) << "the door shuts behind";
    EXPECT_FALSE(WalkNorthTo(33)) << "the door ahead waits for the enemies";

    ClearRoom();
    ASSERT_TRUE(WalkNorthTo(39));
    EXPECT_EQ(ZoneID(), 2);
    // The same group, back from the pool.
    ASSERT_EQ(Enemies().size(), 2u);
    // Reused enemies must stand in the second room, beyond z 36, and not where they died in the
    // first.
    for (const auto& enemy : Enemies()) EXPECT_GT(enemy->Object().Position().z, 36);

    Die();
    Do("tap ContinueButton");
    // The single life pays for this continue, so the hero returns at full health in the room where
    // it fell.
    EXPECT_EQ(Player().Lives, 0);
    EXPECT_EQ(Hero().HitPoints(), Hero().MaxHealth());
    EXPECT_NEAR(Hero().Object().Position().z, 39, 1);

    ClearRoom();
    // Two enemies from each of the two cleared rooms.
    EXPECT_EQ(Player().ShopKills, 4);
    // The return value is ignored, as reaching the third zone ends the match and the walk may be
    // cut short.
    WalkNorthTo(57);
    Do("wait 5 Home");
    EXPECT_EQ(Result().WinningTeam, FRIENDLY_TEAM);
    EXPECT_EQ(Result().ReachedZoneName, "3");
    EXPECT_EQ(Result().PerfectStages, 3);
    EXPECT_FALSE(Network::IsRunning());
}

TEST_F(RunTest, ADeathIsSavedAndTheOneAfterTheLastLifeEndsTheRun) {
    StartMatch(DUNGEON);
    WalkNorthTo(15);
    Player().Coins.SetValue(7);
    Die();
    EXPECT_TRUE(Store().Exists<MatchProfileData>());
    EXPECT_EQ(SavedRun().zoneID, 1);
    EXPECT_EQ(SavedRun().coins, 7);
    // The life is already taken off in the save before ContinueButton is tapped, although the
    // screen still shows LIVES: 1 below.
    EXPECT_EQ(SavedRun().lives, 0);
    MatchProfileData saved = SavedRun(); // each blob is handed out once
    EXPECT_EQ(saved.GetData("GameSession.Zones.Yard2"), R"({"seed":0})") << "a room not yet entered";
    Do("wait 1 LIVES: 1");

    Do("tap ContinueButton");
    Die();
    Do("wait 5 Home");
    EXPECT_EQ(Result().WinningTeam, ENEMY_TEAM);
}

TEST_F(RunTest, EveryEntryIntoARoomCountsAsAStage) {
    StartMatch(DUNGEON);
    WalkNorthTo(15);
    ClearRoom();
    WalkNorthTo(39);
    // Moves the hero straight back into the first room, past the doors. The entries are then room
    // 1, room 2 and room 1 again, which makes three stages from two rooms.
    Hero().Movement()->SetPosition({0, 0, 15});
    StepSeconds(0.5);
    EXPECT_EQ(ZoneID(), 1);
    EXPECT_EQ(Player().PerfectStages, 3);
}

TEST_F(RunTest, ClosedMidwayItResumesInItsDungeonAndZoneWithItsCounters) {
    StartMatch(DUNGEON);
    // Set while the run is on, so that the scene check after resuming shows the run going by its
    // own saved mode.
    Game().PlayerProfile().m_dungeonSelectedID = 2;
    WalkNorthTo(15);
    ClearRoom();
    WalkNorthTo(39);
    Player().AdventureCoins.SetValue(31);
    Player().XPLevel.SetValue(2);
    Hero().Damage(5);
    StepFrames(3);
    const float hitPoints = Hero().HitPoints();
    const int adventureCoins = Player().AdventureCoins;
    Do("quit");

    Relaunch();
    Resume();
    EXPECT_EQ(Scenes::Current(), SCENE);
    EXPECT_EQ(ZoneID(), 2);
    EXPECT_EQ(Hero().HitPoints(), hitPoints);
    // Coins and kills get a lower bound, so anything credited after the restore does not fail the
    // test. Hit points and level must match exactly.
    EXPECT_GE(Player().AdventureCoins, adventureCoins);
    EXPECT_EQ(Player().XPLevel, 2);
    EXPECT_GE(Player().ShopKills, 2);
}

TEST_F(RunTest, ADamagedSaveStillResumes) {
    struct Case {
        int zoneID, enemyZoneID, expectedZone;
    };
    // The saved zone is tried first, then the enemies' zone, then zone 0. Without a zone ID, enemy
    // zone 1 decides; 40 does not exist, so 2 is taken; with 40 and 41 both unknown the run
    // resumes in zone 0.
    for (const Case& saved : {Case{NO_ZONE_ID, 1, 1}, Case{40, 2, 2}, Case{40, 41, 0}}) {
        Relaunch();
        MatchProfileData& run = SavedRun();
        // The mode has to be a real one, or Home would delete the run before it could be resumed.
        run.gameDefinitionKey = Game().DefinitionOfScene(SCENE)->Key();
        run.zoneID = saved.zoneID;
        run.enemyZoneID = saved.enemyZoneID;
        // Zero hit points would bring back a dead hero, so full health is expected instead.
        run.playerMatchProfileData.m_HP = 0;
        run.InsertData("GameSession.Zones.Yard1", "{ not json");
        run.InsertData("GameSession.Zones.Yard2", R"({ "seed": 9 })");
        Store().Save(run);
        Resume();
        EXPECT_EQ(ZoneID(), saved.expectedZone);
        EXPECT_EQ(Hero().HitPoints(), Hero().MaxHealth());
        // Zone 0 may be empty. Elsewhere the room must have enemies, or kills if some have already
        // fallen, even though the data of Yard1 cannot be parsed.
        EXPECT_TRUE(saved.expectedZone == 0 || !Enemies().empty() || Player().ShopKills > 0);
    }
}

TEST_F(RunTest, HomeDeletesARunOfAnUnknownMode) {
    Relaunch();
    SavedRun().gameDefinitionKey = "NoSuchMode";
    Store().Save(SavedRun());
    Scenes::LoadNow("Home");
    EXPECT_FALSE(Store().Exists<MatchProfileData>());
    EXPECT_TRUE(GetService<DialogStackService>().Empty());
}

TEST_F(RunTest, AWinWhileDeadAndPausedIsRecordedAndLeavesNothingOpen) {
    StartMatch();
    Die();
    // Pausing on top of the death leaves a dialog open and the match halted when the win arrives.
    // Ending the match has to undo both, hence the checks on the time scale and the dialogs.
    Game().PauseGame();
    ASSERT_FALSE(GetService<DialogStackService>().Empty());
    Match().EndMatch(FRIENDLY_TEAM);
    Do("wait 5 Home");
    EXPECT_TRUE(Store().Exists<PostMatchPlayerProfileData>());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(GetService<DialogStackService>().Empty());
}

TEST_F(RunTest, PastTheMerchantsTableTheLastThresholdHolds) {
    StartMatch();
    const int last = Player().MatchXPData->XPLevels().back();
    // Level 1000 lies far beyond the table, so its last entry is the threshold: one point less is
    // not enough, and exactly that many are.
    Player().XPLevel.SetValue(1000);
    Player().XP.SetValue(last - 1);
    EXPECT_FALSE(Player().ReadyToLevelUp());
    Player().XP.SetValue(last);
    EXPECT_TRUE(Player().ReadyToLevelUp());
}

TEST_F(RunTest, EnergyComesBackByTheWallClock) {
    struct Case {
        int before;
        double secondsPastDeadline;
        int after;
    };
    Relaunch();
    // Five seconds short of the deadline gives nothing, even after the 2.1 seconds stepped below.
    // Half a second past it gives one point. 1800 seconds past it give six, one for the deadline
    // and five for the full intervals since. 3000 seconds would give more than the three points
    // missing from 22, so energy stops at 25.
    for (const Case& away : {Case{10, -5, 10}, Case{10, 0.5, 11}, Case{10, 1800, 16}, Case{22, 3000, 25}}) {
        PlayerProfileData& profile = Game().PlayerProfile();
        profile.m_energy = away.before;
        profile.m_energyDeadline.ResetFromNow(std::chrono::seconds(PlayerProfileData::NUM_SECONDS_PER_ENERGY));
        driver->AdvanceClock(PlayerProfileData::NUM_SECONDS_PER_ENERGY + away.secondsPastDeadline);
        StepSeconds(2.1);
        EXPECT_EQ(profile.m_energy, away.after);
    }
}

} // namespace
} // namespace vx::game
