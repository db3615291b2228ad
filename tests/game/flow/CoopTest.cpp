#include "support/CoopTest.h"

#include "engine/ui/Text.h"
#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/network/NetworkService.h"

namespace vx::game {
namespace {

TEST_F(CoopTest, AZoneWaitsForTheTeamButNotForWhoeverHasLeftOrGivenUp) {
    Host(3);
    Driver& leaver = Join();
    Driver& loser = Join();
    EXPECT_EQ(Match().Players().front()->Name.Value(), Game().PlayerProfile().m_name);

    Teleport(loser, 15);
    Teleport(*driver, 15);
    EXPECT_EQ(ZoneID(), 0);
    leaver.Quit();
    driver->App().MakeCurrent();
    EXPECT_TRUE(Play(15, [] { return ZoneID() == 1; }));

    Game().DestroyAllEnemies();
    Play(2);
    Teleport(*driver, 39);
    EXPECT_EQ(ZoneID(), 1);
    GiveUp(loser);
    EXPECT_TRUE(Play(1, [] { return ZoneID() == 2; })) << "on the spectator's side";
    driver->App().MakeCurrent();
    EXPECT_EQ(ZoneID(), 2);
}

TEST_F(CoopTest, ANewcomerTakesThePlaceOfSomeoneWhoLeftBeforeTheStart) {
    Host(3);
    Join().Quit();
    driver->App().MakeCurrent();
    ASSERT_TRUE(Play(15, [] { return Match().Players().size() == 1; }));
    Join();
    driver->App().MakeCurrent();
    EXPECT_EQ(Match().ExpectedPlayerActorCount(), 3);
    EXPECT_FALSE(Zones().ActiveZone());
}

TEST_F(CoopTest, TheMatchEndsWhenTheLastLivingPlayerLeaves) {
    Host(2);
    Driver& guest = Join();
    GiveUp(*driver);
    guest.Quit();
    driver->App().MakeCurrent();
    ASSERT_TRUE(Play(15, IsHome));
    EXPECT_EQ(Result().WinningTeam, ENEMY_TEAM);
}

TEST_F(CoopTest, AHostWhoQuitsGetsHomeAndTheGuestPlaysOnAloneInTheSameDungeon) {
    Host(2);
    Driver& guest = Join();
    Teleport(*driver, 15);
    Teleport(guest, 15);
    Player().Coins.SetValue(12);
    Game().PauseGame();
    GetService<NetworkService>().Error("Any", "dialog");

    driver->App().MakeCurrent();
    Match().EndMatch(ENEMY_TEAM, false);
    EXPECT_FALSE(Play(9, IsHome));
    EXPECT_TRUE(Play(5, IsHome));

    guest.App().MakeCurrent();
    ASSERT_TRUE(Play(15, [] { return Network::IsSinglePlayer() && Zones().ActiveZone(); }));
    EXPECT_EQ(Scenes::Current(), SCENE);
    EXPECT_EQ(SavedRun().gameDefinitionKey, Game().DefinitionOfScene(SCENE)->Key());
    EXPECT_EQ(ZoneID(), 1);
    EXPECT_EQ(Player().Coins, 12);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(GetService<DialogStackService>().Empty());
}

TEST_F(CoopTest, AGuestWhoLosesTheHostAfterTheEndGoesHome) {
    Host(2);
    Driver& guest = Join();
    Match().EndMatch(ENEMY_TEAM, false);
    driver->Quit();
    guest.App().MakeCurrent();
    EXPECT_TRUE(Play(15, IsHome));
    Play(1);
    EXPECT_FALSE(Network::IsRunning());
}

TEST_F(CoopTest, AGuestSeesObstaclesAndSplitCopiesAsTheHostDoes) {
    Host(2);
    Driver& guest = Join();
    Hero().Input()->SetShootingEnabled(false);
    driver->App().MakeCurrent();
    Hero().Input()->SetShootingEnabled(false);
    const std::string obstacle = "EnemyRoomObstacle_ParabollicBullet";
    Game().InstantiateGameObject(*Content::FindTemplate(obstacle), {4, 0, 8}, {});
    SpawnEnemy("EnemySpiderling", {-4, 0, 8}).Kill();
    ASSERT_TRUE(Play(6, [] { return Enemies().size() == 2; }));
    Play(1);

    guest.App().MakeCurrent();
    EXPECT_TRUE(std::ranges::any_of(FindComponents<ActorController>(),
                                    [&](const auto& actor) { return actor->Object().Name() == obstacle; }));
    ASSERT_EQ(Enemies().size(), 2u);
    for (const auto& copy : Enemies()) EXPECT_NEAR(copy->Object().LocalScale().x, 0.5f, 0.01f);
}

TEST_F(CoopTest, AGuestSeesItsTrafficAndWhoHasGivenUp) {
    Host(2);
    Driver& guest = Join();
    auto& ui = GetService<UserInterfaceService>();
    const auto label = Instantiate(*ui.DebugPerformanceMetricsHud(), &ui.HudParent()).GetComponent<Text>();
    Play(1.5);
    EXPECT_THAT(label->GetText(), testing::MatchesRegex("Ping: [0-9.e-]+ In: [1-9][0-9]* Out: [1-9][0-9]*"));

    GiveUp(*driver);
    guest.App().MakeCurrent();
    EXPECT_EQ(GetService<NetworkService>().PlayersWithGameOver(), 1);
}

} // namespace
} // namespace vx::game
