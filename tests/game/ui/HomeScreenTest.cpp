/*
 * Drives the home screen by taps and drags, and checks what starting a run, cancelling, shopping
 * and choosing a dungeon do to the profile. Each test begins at home with 25 energy, and one start
 * costs 5 of it. Results are read from several sides: the visible texts, the profile in memory,
 * the saved file, the messages sent and the network state. Some tests call a controller directly
 * where a tap could not reach the case.
 */
#include "FrontEndTest.h"

#include "engine/base/Collections.h"
#include "engine/base/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/badges/NotificationService.h"
#include "game/core/messages/MessageService.h"
#include "game/core/profile/MatchProfileData.h"
#include "game/flow/modes/GameModeDefinition.h"
#include "game/progression/results/PlayerLevelBarController.h"
#include "game/ui/frontend/DungeonListAdapter.h"
#include "game/ui/frontend/ModeSelectors.h"
#include "game/ui/frontend/Offers.h"
#include "game/ui/lobby/ConnectionScreenController.h"
#include "game/ui/lobby/HostJoinButtons.h"

namespace vx::game {
namespace {

using HomeScreenTest = FrontEndTest;

TEST_F(HomeScreenTest, PlayPaysOnceAndStartsARunWhateverIsPressedMeanwhile) {
    EXPECT_TRUE(GetService<NotificationService>().GetState(NotificationId::LinearModeUnlocked));
    // Only the first press may count. Were the second one paid too, the energy would end at 15
    // instead of 20, and the shop tab must not lead away from home.
    for (const char* command : {"tap PlayButton", "tap PlayButton", "tap ShopTab", "tap ModeTile2"}) Do(command);
    EXPECT_EQ(CurrentScreen(), "HomeScreen");
    AwaitMatch();
    EXPECT_EQ(Scenes::Current(), SCENE);
    EXPECT_TRUE(Network::IsSinglePlayer());
    EXPECT_TRUE(NoDialogs());
    EXPECT_FALSE(FindTarget("ShopTab"));
    EXPECT_EQ(Profile().m_energy, 20);
    // Below a full store of energy the refill timer has to be running.
    EXPECT_FALSE(Profile().m_energyDeadline.HasExpired());
    EXPECT_EQ(Profile().GetNumGameModePlayed(0), 1);
    // Playing the mode clears the badge that was set at the start of the test.
    EXPECT_FALSE(GetService<NotificationService>().GetState(NotificationId::LinearModeUnlocked));
}

TEST_F(HomeScreenTest, CancelLeadsHomeBeforeTheGameHasStarted) {
    Do("tap PlayButton");
    Do("wait 2 CANCEL");
    Tap("CancelButton");
    EXPECT_EQ(CurrentScreen(), "HomeScreen");
    EXPECT_FALSE(Network::IsRunning());
}

TEST_F(HomeScreenTest, AnOfferAddsItsCoinsSavesThemAndTheTopBarCountsUpButNoAdjustmentGoesBelowNothing) {
    // Reads the file on the disk at each call, so it tells what was saved apart from what is only
    // in memory.
    const auto savedCoins = [&] {
        return Node::Parse(ReadFile(data.Path() / "Quillmoor/Player Profile/PlayerProfileData.Default.json"),
                           "profile")["m_coins"]
            .Integer();
    };
    Tracked listener;
    std::vector<Messages::ResourceChangedMessage> sent;
    GetService<MessageService>().RegisterListener<Messages::ResourceChangedMessage>(
        &listener, [&](const Messages::ResourceChangedMessage& message) { sent.push_back(message); });
    const int coins = Profile().m_coins;
    Tap("ShopTab");
    GameObject& shop = GetService<ScreenService>().CurrentScreen()->Object();
    const Vec2 offer = UiRect::WorldAreaOf(*shop.Find("Handful/TakeButton")).Center();
    // Pressed and released by coordinates at the button's centre, instead of by a tap on its name.
    Do(fmt::format("down 0 {} {}", offer.x, offer.y));
    Do("up 0");
    StepSeconds(1);
    EXPECT_EQ(Profile().m_coins, coins + 250);
    EXPECT_EQ(savedCoins(), coins + 250);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].resourceType, ResourceType::Coins);
    EXPECT_EQ(sent[0].newAmount, coins + 250);
    EXPECT_EQ(sent[0].oldAmount, coins);
    EXPECT_TRUE(IsTextVisible(std::to_string(coins + 250))) << "the top bar";

    Profile().m_coins = 10; // in memory only, so that a save would show on the disk
    // 10 - 1000 would be below zero, so the whole change is refused rather than cut to 0: the
    // profile keeps 10, and neither a save nor a message follows.
    shop.GetComponent<ShopScreenController>()->AddCoins(-1000);
    EXPECT_EQ(Profile().m_coins, 10);
    EXPECT_EQ(savedCoins(), coins + 250) << "nothing saved";
    EXPECT_EQ(sent.size(), 1u) << "nothing sent";
    shop.GetComponent<ShopScreenController>()->AddCoins(-10);
    EXPECT_EQ(Profile().m_coins, 0) << "down to nothing is allowed";
}

// Every frame from the press until the connecting screen, and its cancel, go behind the clouds. A cancelled start keeps
// its energy paid and leaves no run to resume.
TEST_F(HomeScreenTest, CancelLeadsHomeAtAnyMomentOfTheStart) {
    bool begun = false;
    // Each round cancels one frame later than the last, which tries each moment of the start in
    // turn. The loop ends when the connecting screen is gone, and 600 frames is only a guard
    // against running forever.
    for (int frames = 0; frames < 600 && !begun; ++frames) {
        // Gives back the price of the coming start, so the energy never runs out however many
        // rounds are needed.
        AdjustResource(ResourceType::Energy, PlayerProfileData::ENERGY_COST);
        const int energy = Profile().m_energy;
        Do("tap PlayButton");
        Do("wait 2 CANCEL");
        StepFrames(frames);
        const Ref<ConnectionScreenController> screen = FindComponent<ConnectionScreenController>();
        // No connecting screen means that the match has taken over and there is nothing left to
        // cancel.
        begun = !screen;
        if (begun) break;
        // Called on the controller itself, because the button may be covered at this moment.
        screen->CancelConnectionButton();
        StepSeconds(3);
        ASSERT_EQ(CurrentScreen(), "HomeScreen") << frames;
        ASSERT_TRUE(NoDialogs()) << frames;
        ASSERT_FALSE(Network::IsRunning()) << frames;
        ASSERT_FALSE(GetService<PlayerProfileService>().Exists<MatchProfileData>()) << frames;
        // The price stays paid after a cancel; the frame number in the message tells which delay
        // failed.
        ASSERT_EQ(Profile().m_energy, energy - PlayerProfileData::ENERGY_COST) << frames;
    }
    // Without this, a loop that used up all 600 frames would pass without ever having reached the
    // start of a match.
    EXPECT_TRUE(begun);
}

TEST_F(HomeScreenTest, TheLevelBarRacksUpThroughEveryLevelAndSaysSoOnce) {
    Tracked listener;
    int reports = 0;
    GetService<MessageService>().RegisterListener<Messages::UITransitionMessage>(&listener, [&] { ++reports; });
    PlayerLevelBarController& bar = *FindComponent<PlayerLevelBarController>();
    bar.Initialise(0, 150, 0, 2);
    bar.StartRackUp();
    // The new number is already on view while the report is still to come; it follows within the
    // next two seconds, and only once.
    StepSeconds(1.3);
    EXPECT_TRUE(Contains(VisibleTexts(), "3"));
    EXPECT_EQ(reports, 0);
    StepSeconds(2);
    EXPECT_EQ(reports, 1);
}

TEST_F(HomeScreenTest, TooLittleEnergyBringsUpTheRefills) {
    // 25 - 21 leaves 4, one short of the price of a start. The first refill adds 5 and makes 9,
    // the second fills up to 25. Neither of them starts the run.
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
    // One swipe leads to the second dungeon, which is locked at this player level.
    Do("drag -500 0 0.6 Carousel");
    StepSeconds(1);
    Tap("PlayButton");
    EXPECT_TRUE(IsTextVisible("to unlock this mode."));
    Tap("CloseButton");
    // Two more swipes reach the fourth entry, which has no mode to choose.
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
    // A high player level, so that the third dungeon is not locked.
    Profile().m_playerLevel = 10;
    Tap("ModeTile2");
    Tap("PairsButton");
    Tap("ShopTab");
    Tap("DungeonTab");
    // IDs count from 0 and the titles from 1, so tile 2 goes with "ZONE 3".
    EXPECT_EQ(Profile().m_dungeonSelectedID, 2);
    EXPECT_TRUE(IsTextVisible("ZONE 3"));
    EXPECT_TRUE(IsTextVisible("MULTIPLAYER"));
    Tap("SoloButton");
    EXPECT_TRUE(IsTextVisible("SINGLE PLAYER"));
}

TEST_F(HomeScreenTest, AMultiplayerButtonStandsForPairsAndTrios) {
    GameObject& button = Spawn(R"({ "Image": {}, "GameModeMPButtonController": {
        "m_gameMode": "Pairs", "m_image": ".", "m_selectedSprite": "@art/ui/button-yellow" } })");
    // No sprite is shown until the mode this button stands for is chosen.
    EXPECT_FALSE(button.GetComponent<Image>()->GetSprite());
    Tap("PairsButton");
    EXPECT_TRUE(button.GetComponent<Image>()->GetSprite());
}

TEST_F(HomeScreenTest, TheCarouselShowsItsItemsAsTheyChange) {
    DungeonListAdapter& carousel = *FindComponent<DungeonListAdapter>();
    // Collects the IDs in list order, so one comparison checks both content and order.
    const auto ids = [&] {
        std::vector<int> found;
        for (const DungeonUIModel& item : carousel.Data()) found.push_back(item.m_dungeonModelID);
        return found;
    };
    ASSERT_EQ(carousel.Data().size(), 10u);
    EXPECT_EQ(carousel.Data()[0].title, "1. " + Game().GameModeDefinitionData()[0]->Name());
    EXPECT_EQ(carousel.Data()[9].title, "10. COMING SOON");

    // Removing eight entries from position 1 leaves 0 and 9. Inserting 5 at position 1 gives 0, 5,
    // 9, and the retrieved entry goes to the end: 0, 5, 9, 7.
    carousel.RemoveItemsFrom(1, 8);
    carousel.AddItemsAt(1, {{"Extra", 5}});
    carousel.OnDataRetrieved({{"Last", 7}});
    EXPECT_EQ(ids(), (std::vector{0, 5, 9, 7}));
    EXPECT_EQ(carousel.ItemCount(), 4);
    carousel.SetItems({{"Only", 2}});
    EXPECT_EQ(ids(), std::vector{2});
    // The cell must show the new title too, not just the data behind it.
    EXPECT_EQ(carousel.CellOf(0)->Find("DungeonName")->GetComponent<Text>()->GetText(), "Only");
}

TEST_F(HomeScreenTest, PlayerCountsAndTheWaysIntoAGameFollowTheDungeonsLimits) {
    // The index counts from 0, so it stands for one player more: index 2 is three players, which
    // fits 2 to 3 but not 1 to 2.
    const struct {
        int index, minimum, maximum;
        bool within;
    } COUNTS[] = {{0, 1, 1, true}, {0, 2, 3, false}, {1, 2, 3, true}, {2, 2, 3, true}, {2, 1, 2, false}};
    for (const auto& [index, minimum, maximum, within] : COUNTS) {
        EXPECT_EQ(GameModeButtonController::IsWithinPlayerRange(index, minimum, maximum), within) << index;
    }

    Tap("PairsButton");
    Tap("PlayButton");
    DungeonListAdapter& carousel = *FindComponent<DungeonListAdapter>();
    const std::vector<Ref<SessionButtonController>> buttons{FindComponent<HostGameButtonController>(),
                                                            FindComponent<JoinGameButtonController>()};
    for (const auto& button : buttons) {
        *button->FindField<Ref<DungeonListAdapter>>("m_dungeonListAdapter") = carousel;
        button->Object().SetActive(false);
        button->Object().SetActive(true);
    }
    const auto& dungeons = Game().GameModeDefinitionData();
    // Runs one step past the last dungeon on purpose: that entry has no definition, and neither
    // button may appear for it.
    for (int index = 0; index <= Count(dungeons); ++index) {
        carousel.AdapterItemFocusChanged(index);
        const IGameModeDefinition* dungeon = index < Count(dungeons) ? dungeons[index].Get() : nullptr;
        const bool forSeveral = dungeon && dungeon->MaximumPlayers() > 1;
        EXPECT_EQ(FindTarget("HostButton").has_value(), forSeveral) << index;
        EXPECT_EQ(FindTarget("JoinButton").has_value(), forSeveral) << index;
    }

    carousel.AdapterItemFocusChanged(0);
    Do("tap HostButton");
    EXPECT_EQ(CurrentScreen(), "ConnectionScreen");
    EXPECT_TRUE(IsTextVisible(dungeons[0]->Name()));
    StepSeconds(1);
    EXPECT_EQ(Game().Configuration().MatchMode(), MatchMode::Server);
    // Hosting asks for the dungeon's maximum number of players, although pairs was the mode
    // chosen.
    EXPECT_EQ(Game().Configuration().PlayerCount(), dungeons[0]->MaximumPlayers());
}

} // namespace
} // namespace vx::game
