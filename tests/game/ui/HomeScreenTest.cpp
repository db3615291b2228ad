#include "FrontEndTest.h"

#include "engine/base/Collections.h"
#include "engine/base/Files.h"
#include "engine/ui/Image.h"
#include "game/core/badges/NotificationService.h"
#include "game/core/messages/MessageService.h"
#include "game/progression/results/PlayerLevelBarController.h"
#include "game/ui/lobby/ConnectionScreenController.h"

namespace vx::game {
namespace {

using HomeScreenTest = FrontEndTest;

TEST_F(HomeScreenTest, PlayPaysOnceAndStartsARunWhateverIsPressedMeanwhile) {
    EXPECT_TRUE(GetService<NotificationService>().GetState(NotificationId::LinearModeUnlocked));
    for (const char* command : {"tap PlayButton", "tap PlayButton", "tap ShopTab", "tap ModeTile2"}) Do(command);
    EXPECT_EQ(CurrentScreen(), "HomeScreen");
    AwaitMatch();
    EXPECT_EQ(Scenes::Current(), SCENE);
    EXPECT_TRUE(Network::IsSinglePlayer());
    EXPECT_TRUE(NoDialogs());
    EXPECT_FALSE(FindTarget("ShopTab"));
    EXPECT_EQ(Profile().m_energy, 20);
    EXPECT_FALSE(Profile().m_energyDeadline.HasExpired());
    EXPECT_EQ(Profile().GetNumGameModePlayed(0), 1);
    EXPECT_FALSE(GetService<NotificationService>().GetState(NotificationId::LinearModeUnlocked));
}

TEST_F(HomeScreenTest, CancelLeadsHomeBeforeTheGameHasStarted) {
    Do("tap PlayButton");
    Do("wait 2 CANCEL");
    Tap("CancelButton");
    EXPECT_EQ(CurrentScreen(), "HomeScreen");
    EXPECT_FALSE(Network::IsRunning());
}

TEST_F(HomeScreenTest, TheShopGivesNothingAway) {
    const int coins = Profile().m_coins;
    Tap("ShopTab");
    Do("tap SOON");
    EXPECT_TRUE(IsTextVisible("Coming soon"));
    EXPECT_EQ(Profile().m_coins, coins);
    EXPECT_EQ(Node::Parse(ReadFile(data.Path() / "Quillmoor/Player Profile/PlayerProfileData.Default.json"),
                          "profile")["m_coins"]
                  .Integer(),
              coins);
}

TEST_F(HomeScreenTest, CancelLeadsHomeAtAnyMomentOfTheStart) {
    for (int frames = 24; frames < 34; ++frames) {
        AdjustResource(ResourceType::Energy, PlayerProfileData::ENERGY_COST);
        Do("tap PlayButton");
        Do("wait 2 CANCEL");
        StepFrames(frames);
        const Ref<ConnectionScreenController> screen = FindComponent<ConnectionScreenController>();
        if (!screen) break;
        screen->CancelConnectionButton();
        StepSeconds(3);
        ASSERT_EQ(CurrentScreen(), "HomeScreen") << frames;
        ASSERT_TRUE(NoDialogs()) << frames;
        ASSERT_FALSE(Network::IsRunning()) << frames;
    }
}

TEST_F(HomeScreenTest, TheLevelBarRacksUpThroughEveryLevelAndSaysSoOnce) {
    Tracked listener;
    int reports = 0;
    GetService<MessageService>().RegisterListener<Messages::UITransitionMessage>(&listener, [&] { ++reports; });
    PlayerLevelBarController& bar = *FindComponent<PlayerLevelBarController>();
    bar.Initialise(0, 150, 0, 2);
    bar.StartRackUp();
    StepSeconds(1.3);
    EXPECT_TRUE(Contains(VisibleTexts(), "3"));
    EXPECT_EQ(reports, 0);
    StepSeconds(2);
    EXPECT_EQ(reports, 1);
}

TEST_F(HomeScreenTest, TooLittleEnergyBringsUpTheRefills) {
    AdjustResource(ResourceType::Energy, -21);
    Tap("PlayButton");
    Tap("RefreshEnergyButton");
    EXPECT_EQ(Profile().m_energy, 9);
    Tap("FillEnergyButton");
    EXPECT_EQ(Profile().m_energy, 25);
    EXPECT_TRUE(NoDialogs());
    EXPECT_EQ(CurrentScreen(), "HomeScreen");
}

TEST_F(HomeScreenTest, LockedAndComingDungeonsCostNothing) {
    Do("drag -500 0 0.6 Carousel");
    StepSeconds(1);
    Tap("PlayButton");
    EXPECT_TRUE(IsTextVisible("to unlock this mode."));
    Tap("CloseButton");
    for (int swipe = 0; swipe < 2; ++swipe) {
        Do("drag -500 0 0.6 Carousel");
        StepSeconds(1);
    }
    EXPECT_TRUE(IsTextVisible("4. COMING SOON"));
    EXPECT_FALSE(FindTarget("SOLO"));
    Tap("PlayButton");
    EXPECT_TRUE(IsTextVisible("Coming Soon!"));
    EXPECT_EQ(Profile().m_energy, 25);
}

TEST_F(HomeScreenTest, TilesTurnTheCarouselAndTheChoiceOutlastsATabChange) {
    Profile().m_playerLevel = 10;
    Tap("ModeTile2");
    Tap("PairsButton");
    Tap("ShopTab");
    Tap("DungeonTab");
    EXPECT_EQ(Profile().m_dungeonSelectedID, 2);
    EXPECT_TRUE(IsTextVisible("ZONE 3"));
    EXPECT_TRUE(IsTextVisible("MULTIPLAYER"));
    Tap("SoloButton");
    EXPECT_TRUE(IsTextVisible("SINGLE PLAYER"));
}

TEST_F(HomeScreenTest, AMultiplayerButtonStandsForPairsAndTrios) {
    GameObject& button = Spawn(R"({ "Image": {}, "GameModeMPButtonController": {
        "m_gameMode": "Pairs", "m_image": ".", "m_selectedSprite": "@art/ui/button-yellow" } })");
    EXPECT_FALSE(button.GetComponent<Image>()->GetSprite());
    Tap("PairsButton");
    EXPECT_TRUE(button.GetComponent<Image>()->GetSprite());
}

} // namespace
} // namespace vx::game
