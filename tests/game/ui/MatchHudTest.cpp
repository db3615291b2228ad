/*
 * Plays matches through a driver and checks what the HUD, its banners, dialogs and health bars
 * show. Most tests call Start to get past the opening banner, act by taps, fingers or direct calls
 * on the hero, and then step game time until the widgets have followed. The small functions at the
 * top ask for their service on each call and keep nothing, so they can follow a new match or
 * another peer. The last test runs three peers and makes each one current before it looks at that
 * peer's HUD.
 */
#include "drive/Screen.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/combat/buffs/IBuff.h"
#include "game/combat/specials/ISpecialMove.h"
#include "game/core/messages/MessageService.h"
#include "game/core/ui/DialogStackService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/progression/merchant/ShopKillBar.h"
#include "game/ui/InterfaceParts.h"
#include "game/ui/actorhud/FloatingText.h"
#include "game/ui/actorhud/HealthBars.h"
#include "game/ui/controls/VirtualJoystick.h"
#include "game/ui/hud/CoinCounters.h"
#include "game/ui/hud/DynamicMessageController.h"
#include "game/ui/hud/WidgetMotion.h"
#include "support/CoopTest.h"

namespace vx::game {
namespace {

using enum DynamicMessageType;

UserInterfaceService& Interface() { return GetService<UserInterfaceService>(); }
DynamicMessageController& Banners() { return *InterfaceBanners(); }
DialogStackService& Dialogs() { return GetService<DialogStackService>(); }
// The result of Find is dereferenced unchecked, so this is for widgets that must exist. A test
// that expects a widget to be absent calls Find itself.
GameObject& Widget(std::string_view path) { return *Interface().HudParent().Find(path); }
std::string TextOf(const GameObject& widget) { return widget.GetComponentInChildren<Text>()->PlainText(); }
Image& ImageOf(const GameObject& widget) { return *widget.GetComponent<Image>(); }

class MatchHudTest : public FlowTest {
protected:
    // Until the opening banner has revealed the HUD. The player holds fire.
    void Start() {
        StartMatch(DUNGEON, 3);
        Hero().Input()->SetShootingEnabled(false);
        StepSeconds(2.5);
    }

    // The time in within is an upper limit, so steps that follow are counted from when the text
    // appeared.
    bool Shows(std::string_view text, double within = 4) {
        return StepUntil(within, [&] { return IsTextVisible(text); });
    }

    // The 0.3 seconds let the tap take effect. Tests that care about the frames right after a tap
    // use Do instead.
    void Tap(std::string_view target) {
        Do(fmt::format("tap {}", target));
        StepSeconds(0.3);
    }

    // Until the top dialog has grown in: a player presses its buttons where they stand still.
    bool TheDialogStandsStill() {
        // Needs at least one open dialog, as the last in the list is taken as the top one.
        const Ref<GameObject> frame = Dialogs().Dialogs().back()->Object().Find("Frame");
        return StepUntil(1, [&] { return !tween::IsTweening(*frame); });
    }
};

TEST_F(MatchHudTest, TheOpeningBannerRevealsTheWidgets) {
    StartMatch(DUNGEON);
    EXPECT_TRUE(Shows("ADVENTURE BEGINS", 0.5));
    const auto widgets = {"Coins/Counter", "AdventureCoins/Counter", "SpecialButton", "Room1"};
    for (const char* widget : widgets) EXPECT_FALSE(Widget(widget).IsActive()) << widget;
    StepSeconds(1.5);
    for (const char* widget : widgets) EXPECT_TRUE(Widget(widget).IsActive()) << widget;

    // The counter runs up to its new value: about half way after 0.25 seconds, so between 40 and
    // 60 here, and at 100 after 0.55.
    Player().Coins.SetValue(100);
    StepSeconds(0.25);
    EXPECT_NEAR(std::stoi(TextOf(Widget("Coins"))), 50, 10);
    StepSeconds(0.3);
    EXPECT_EQ(TextOf(Widget("Coins")), "100");
}

TEST_F(MatchHudTest, TheMerchantBarComesWithTheFirstShopKillOrItsCueAndGoesWithItsActorOffTheTeams) {
    StartMatch(DUNGEON);
    GameObject& widget = Widget("ShopKillBar");
    ShopKillBar& bar = *widget.GetComponent<ShopKillBar>();
    const GameObject& frame = *widget.Find("Frame");
    EXPECT_FALSE(frame.IsActive());
    Player().ShopKills.SetValue(1); // before the opening banner has revealed anything
    EXPECT_TRUE(frame.IsActive());
    // ShopKills is still 1 after this, yet the frame hides again. Attaching does not show the bar
    // for kills made earlier; a change of the value or the cue does.
    bar.DetachPlayer(Player());
    bar.AttachPlayer(Player());
    EXPECT_FALSE(frame.IsActive());
    cue::Broadcast(cue::SHOP_KILL_BAR);
    EXPECT_TRUE(frame.IsActive());

    bar.AttachActorHud(Hero());
    // Raises the hero's event by hand, so the bar hears of a move without the hero changing teams.
    // The widget's own flag is read because the HUD around it may still be hidden.
    const auto moves = [&](int from, int to) {
        Hero().TeamChanged(Hero(), from, to);
        return widget.IsActiveSelf();
    };
    EXPECT_FALSE(moves(FRIENDLY_TEAM, NEUTRAL_TEAM));
    EXPECT_FALSE(moves(FRIENDLY_TEAM, ENEMY_TEAM));
    EXPECT_TRUE(moves(NEUTRAL_TEAM, FRIENDLY_TEAM));
    // Once detached, the bar no longer listens: the same move that hid it above now leaves it
    // shown.
    bar.DetachActorHud();
    EXPECT_TRUE(moves(FRIENDLY_TEAM, NEUTRAL_TEAM));
}

TEST_F(MatchHudTest, EveryBannerEndsAndAClearedQueueCallsNobody) {
    Start();
    std::vector<DynamicMessageType> asked, finished;
    const auto note = [&](DynamicMessageEntry& banner) { finished.push_back(banner.MessageType()); };
    // Walks the enum by number, so SHOP_READY has to stay its last value and the values must have
    // no gaps, or some banner goes untested.
    for (int type = 0; type <= static_cast<int>(SHOP_READY); ++type) {
        // The new element of asked is passed on as the message type, so asked records the order of
        // the calls.
        Banners().ShowMessage(asked.emplace_back(static_cast<DynamicMessageType>(type)), 0, {}, note);
    }
    // Enough for all the banners one after another. More types or longer banners need more time
    // here.
    StepSeconds(16);
    // Equal lists mean that each banner finished exactly once and in the order it was asked for.
    EXPECT_EQ(finished, asked);

    finished.clear();
    Banners().ShowMessage(VICTORY, 0, {}, note);
    // This one waits behind VICTORY when the queue is cleared. It passes note for both of its
    // callbacks, so a call of either would show up in finished.
    Banners().ShowMessage(LETS_GO, 0, note, note);
    Banners().ClearMessageQueue();
    StepSeconds(3);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(Banners().Object().ChildCount(), 0);
}

TEST_F(MatchHudTest, ARoomIsAnnouncedCountedDownAndPerfectOnlyWithoutAHit) {
    Start();
    WalkNorthTo(15);
    ASSERT_TRUE(Shows("ZONE"));
    EXPECT_EQ(TextOf(*Banners().Object().Find("Count")), "2");
    EXPECT_TRUE(Widget("Room2/Arrow").IsActive());
    // One of the two enemies falls, so the count goes from 2 to 1. The room stays open, which
    // gives the banner its chance to appear.
    Enemies().front()->Kill();
    ASSERT_TRUE(Shows("LEFT"));
    EXPECT_EQ(TextOf(*Banners().Object().Find("Count")), "1");
    Game().DestroyAllEnemies();
    EXPECT_TRUE(Shows("PERFECT!"));
    EXPECT_TRUE(Shows("GO!"));

    // Lets the GO! banner of the first room pass, so that the check after the walk does not see
    // it.
    StepSeconds(1.5);
    WalkNorthTo(39);
    EXPECT_FALSE(IsTextVisible("GO!"));
    // The hit has to come in the second room and before its enemies are gone. It is all that turns
    // PERFECT! into ROOM CLEAR!.
    Hero().Damage(5);
    StepSeconds(0.2);
    Game().DestroyAllEnemies();
    EXPECT_TRUE(Shows("ROOM CLEAR!"));
}

TEST_F(MatchHudTest, TheSpecialButtonRadarAndHealthBarFollowARespawn) {
    Start();
    WalkNorthTo(15);
    // Uses up the special however many uses the hero starts with. The assertion inside ends the
    // test if a tap spends nothing, as the loop would otherwise never finish.
    while (Hero().SpecialMove()->NumUses() > 0) {
        const int uses = Hero().SpecialMove()->NumUses();
        Tap("SpecialButton");
        ASSERT_TRUE(StepUntil(3, [&] { return Hero().SpecialMove()->NumUses() < uses; }));
        // Ends the special early, so that the next tap does not come while this one is still in
        // use.
        Hero().SpecialMove()->StopSpecial();
    }
    Tap("SpecialButton");
    EXPECT_TRUE(IsTextVisible("NO SPECIALS LEFT"));
    EXPECT_FALSE(ImageOf(Widget("Pip1")).IsEnabled());

    // The dialog and the heart both still say 3 here. The life is taken off when the player
    // continues, which leaves 2.
    Die();
    EXPECT_TRUE(IsTextVisible("LIVES: 3"));
    EXPECT_EQ(TextOf(Widget("Lives")), "3") << "the heart agrees with the dialog";
    Tap("ContinueButton");
    // Start set this on the hero's input before the fall, and it is set again for the hero that
    // came back.
    Hero().Input()->SetShootingEnabled(false);
    EXPECT_TRUE(ImageOf(Widget("Pip1")).IsEnabled());
    EXPECT_EQ(ImageOf(Widget("SpecialButton")).Alpha(), 1);
    EXPECT_EQ(TextOf(Widget("Lives")), "2");
    // The trail must start full too, or the new life would open with the last one's damage
    // draining away.
    EXPECT_EQ(ImageOf(*Hero().Hud()->Find("Trail")).FillAmount(), 1);
    EXPECT_EQ(std::stof(TextOf(*Hero().Hud()->Find("HitPoints"))), Hero().MaxHealth());

    // Clears the radar first, so that its first child can be taken for the crate's mark.
    Game().DestroyAllEnemies();
    SpawnEnemy("EnemyDestructibleCrate", Hero().Object().Position() + FORWARD * 7.5f);
    StepSeconds(0.2);
    const UiRect& radar = *Widget("Radar").GetComponent<UiRect>();
    // A quarter of the radar's height is half way from its middle to its edge. The crate stands
    // 7.5 units ahead, so the edge stands for 15 units.
    EXPECT_NEAR(radar.Object().Child(0).GetComponent<UiRect>()->AnchoredPosition().y, radar.Size().y / 4, 1);
}

// No merchant comes in the tutorial, so its HUD leaves out the merchant's bar, which would fill and call it.
TEST_F(MatchHudTest, TheTutorialsHudHasNoMerchantBar) {
    Launch();
    Game().StartGame(GameConfiguration(std::string(GameService::FTUE_SCENE)), true);
    AwaitMatch();
    // Finding the coin holder proves that the HUD was built, without which the missing bar would
    // prove nothing. Both searches include inactive objects, since a hidden bar would count as
    // present.
    EXPECT_TRUE(Interface().HudParent().GetComponentInChildren<InGameCoinsHolder>(Search::IncludeInactive));
    EXPECT_FALSE(Interface().HudParent().GetComponentInChildren<ShopKillBar>(Search::IncludeInactive));
}

TEST_F(MatchHudTest, TheTutorialHoldsThePlayerUntilTheSpecialIsUsed) {
    Launch();
    // Puts a small scene in place of the tutorial's: a spawn zone and one enemy zone 12 units
    // north. That zone takes its number from FtueSpecialMoveIndex, so the lesson about the special
    // begins there. Doubled braces come out of the format as single ones, and only the lone pair
    // is filled in.
    Content::Replace(fmt::format("scenes/{}", GameService::FTUE_SCENE), fmt::format(R"({{ "objects": [{{
        "base": "@templates/game/GameSession", "set": {{ "Zones": {{ "children": [
            {{ "base": "@templates/zones/SpawnZone" }},
            {{ "base": "@templates/zones/EnemyZone", "position": [0, 0, 12], "EnemyZoneController": {{ "m_zoneID": {} }} }}
        ] }} }} }}] }})",
                                                                                    Game().FtueSpecialMoveIndex()));
    Game().Initialize();
    Game().StartGame(GameConfiguration(std::string(GameService::FTUE_SCENE)), true);
    AwaitMatch();
    StepSeconds(2.5);
    EXPECT_FALSE(Widget("SpecialButton").IsActive());
    // Pushes the stick for 0.3 seconds and counts a shift of more than half a unit as walking.
    // When it succeeds the hero has really moved.
    const auto canWalk = [&] {
        const Vec3 start = Hero().Object().Position();
        driver->Execute("stick 0 1 0.3");
        return Distance(Hero().Object().Position(), start) > 0.5f;
    };

    WalkNorthTo(15);
    StepSeconds(4);
    EXPECT_TRUE(Widget("Special/Arrow").IsActive());
    EXPECT_FALSE(canWalk());
    Die();
    Tap("ContinueButton");
    StepSeconds(1);
    EXPECT_TRUE(Widget("Special/Arrow").IsActive()) << "the lesson goes on after a fall";
    EXPECT_FALSE(canWalk());
    Tap("SpecialButton");
    StepSeconds(2);
    EXPECT_FALSE(Widget("Special/Arrow").IsActive());
    EXPECT_TRUE(canWalk());
}

// The stick owns the finger that steers and no other, as a player's two thumbs expect.
TEST_F(MatchHudTest, ASecondFingerPressesTheHudWhileTheFirstSteers) {
    // Pairs each button with the sign that its press was taken. PauseButton must stay last,
    // because the steps after the loop resume the game from its dialog.
    const std::vector<std::pair<const char*, std::function<bool()>>> presses{
        {"SpecialButton", [] { return Hero().SpecialMove()->IsInUse(); }},
        {"MapButton", [] { return Widget("Minimap/LargeMap").IsActive(); }},
        {"PauseButton", [] { return Time::Scale() == 0 && !Dialogs().Empty(); }},
    };
    for (const auto& [button, happened] : presses) {
        SCOPED_TRACE(button);
        // A new match for each button, as the one before may have left a special running or the
        // map open.
        Start();
        WalkNorthTo(14);
        const Vec3 start = Hero().Object().Position();
        // Finger 1 goes down, moves 300 along y and stays down, so the tap below has to come from
        // a second finger.
        Do("down 1 700 500");
        Do("move 1 700 800");
        StepSeconds(0.5);
        EXPECT_GT(Distance(Hero().Object().Position(), start), 1);
        Do(fmt::format("tap {}", button));
        EXPECT_TRUE(StepUntil(1, happened));
        Do("up 1");
    }

    EXPECT_TRUE(TheDialogStandsStill());
    Do("tap RESUME");
    // Steers afresh after the pause, in which the first finger was lifted while time stood still.
    // The stick must have let go of it then, or it would not take this one.
    Do("down 1 700 500");
    Do("move 1 700 800");
    StepSeconds(0.5);
    Do("up 1");
    StepSeconds(0.2);
    // Measured 0.2 seconds after the lift, so that slowing down is not taken for walking on.
    const Vec3 lifted = Hero().Object().Position();
    StepSeconds(0.5);
    EXPECT_LT(Distance(Hero().Object().Position(), lifted), 0.05f) << "lifting the thumb stops the player";
    EXPECT_EQ(Do("state")["errors"].Integer(), 0);
}

// A tap on a dialog that is still growing in either presses its button or says that it missed; never neither.
TEST_F(MatchHudTest, ATapOnADialogThatIsGrowingInPressesItsButtonOrSaysItMissed) {
    Start();
    const auto paused = [] { return Time::Scale() == 0 && !Dialogs().Empty(); };
    int misses = 0;
    // Seven rounds, from a tap with no frame in between to one after the growth has ended.
    for (int frames = 0; frames <= 6; ++frames) { // the dialog grows for six
        SCOPED_TRACE(frames);
        Do("tap PauseButton");
        StepFrames(frames);
        // Uses Execute and reads the answer itself, because a tap that is not ok is one of the two
        // results allowed here.
        const Node answer = Node::Parse(driver->Execute("tap RESUME").Dump(), "answer");
        if (!answer["ok"].Bool()) {
            ++misses;
            EXPECT_THAT(answer["error"].Text(), testing::HasSubstr("\"RESUME\" was missed"));
            EXPECT_TRUE(paused()) << "a tap that missed pressed nothing";
            EXPECT_TRUE(TheDialogStandsStill());
            // Resumes the game after a miss as well, so that each round begins unpaused and the
            // check below holds for both results.
            Do("tap RESUME");
        }
        EXPECT_FALSE(paused()) << "a tap that answered ok resumed the game";
    }
    // Guards the test itself: without a single miss, the half of the rule about missed taps would
    // have gone unchecked.
    EXPECT_GT(misses, 0) << "a dialog that is still small lies elsewhere";
    EXPECT_EQ(Do("state")["errors"].Integer(), 0);
}

TEST_F(MatchHudTest, TheLargeMapKeepsClearOfThePlayerAndATapAnywhereClosesIt) {
    // Three shapes of screen: 9:16, the taller 9:20 and the wider 3:4.
    for (const Vec2& screen : {Vec2(540, 960), Vec2(540, 1200), Vec2(720, 960)}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        // Set before Start, so that the match is launched with this screen.
        options.screenSize = screen;
        Start();
        GameObject& map = Widget("Minimap/LargeMap");
        Tap("MapButton");
        ASSERT_TRUE(map.IsActive());
        const Rect shown = UiRect::WorldAreaOf(map);
        // Checks the hero's position and a point 2 units above it, so the map may cover neither
        // the ground under the hero nor the body.
        for (const float height : {0.0f, 2.0f}) {
            const Vec3 player = Interface().WorldToCanvasSpace(Hero().Object().Position() + UP * height);
            // Canvas space has its origin in the middle of the screen and the map's area in a
            // corner, so half the screen is added. On a canvas of 540 x 960, (0, 0) becomes (270,
            // 480).
            EXPECT_FALSE(shown.Contains(Vec2(player) + Canvas::ScreenSize() / 2.0f)) << "height " << height;
        }
        Tap("");
        EXPECT_FALSE(map.IsActive()) << "a tap beside it";
        Tap("MapButton");
        Tap("LargeMap");
        EXPECT_FALSE(map.IsActive()) << "a tap on it";
    }
}

// A look at the map must not cost a step under fire: the finger that puts it away still steers, or presses what it
// landed on, also while another thumb steers.
TEST_F(MatchHudTest, AFingerBesideTheLargeMapClosesItAndStillDoesWhatItCameFor) {
    Start();
    WalkNorthTo(14);
    const GameObject& map = Widget("Minimap/LargeMap");
    Tap("MapButton");
    ASSERT_TRUE(map.IsActive());
    Vec3 start = Hero().Object().Position();
    // This finger stays down until the end of the test, so every tap in the loop below is a second
    // finger's.
    Do("down 1 700 500");
    Do("move 1 700 800");
    StepSeconds(0.5);
    EXPECT_FALSE(map.IsActive());
    EXPECT_GT(Distance(Hero().Object().Position(), start), 1) << "the thumb that closed it steers";

    const std::vector<std::pair<const char*, std::function<bool()>>> presses{
        {"SpecialButton", [] { return Hero().SpecialMove()->IsInUse(); }},
        {"PauseButton", [] { return Time::Scale() == 0 && !Dialogs().Empty(); }},
    };
    for (const auto& [button, happened] : presses) {
        SCOPED_TRACE(button);
        Tap("MapButton");
        ASSERT_TRUE(map.IsActive());
        // Taken anew in each round, so after the loop it holds the position just before the last
        // tap.
        start = Hero().Object().Position();
        Do(fmt::format("tap {}", button)); // not ok when the map covers it
        EXPECT_TRUE(StepUntil(1, happened));
        EXPECT_FALSE(map.IsActive());
    }
    // The last tap pauses the game, so the hero had only the moments before that to move. That is
    // why 0.1 is enough here, where 1 was asked above.
    EXPECT_GT(Distance(Hero().Object().Position(), start), 0.1f) << "the first thumb steered all along";
    Do("up 1");
    EXPECT_EQ(Do("state")["errors"].Integer(), 0);
}

TEST_F(MatchHudTest, TheVirtualJoystickMeasuresFromTheMiddleOfItsPad) {
    Start();
    // The pad is 200 wide, so its full push is 100 from the middle. An offset of 50 gives 0.5, and
    // one of 900 is held to 1.
    VirtualJoystick& pad = *Spawn(R"({ "UiRect": { "size": 200 }, "VirtualJoystick": { "m_joystickImg": "Knob" },
        "children": [{ "name": "Knob", "UiRect": {} }] })",
                                  &Interface().HudParent())
                                .GetComponent<VirtualJoystick>();
    const Vec2 middle(pad.Object().Position());
    pad.OnPointerDown({.position = middle + Vec2(50, 0)});
    EXPECT_EQ(pad.InputDirection(), RIGHT * 0.5f);
    pad.OnDrag({.position = middle + Vec2(0, 900)});
    EXPECT_EQ(pad.InputDirection(), FORWARD);
    pad.OnPointerUp({});
    EXPECT_EQ(pad.InputDirection(), Vec3(0));
}

TEST_F(MatchHudTest, DamageDropsTheBarAtOnceAndAHealFillsItGradually) {
    Start();
    const Image& fill = ImageOf(*Hero().Hud()->Find("Fill"));
    const Image& trail = ImageOf(*Hero().Hud()->Find("Trail"));
    Hero().Damage(Hero().MaxHealth() * 0.6f);
    StepSeconds(0.1);
    // Worked out from the hero's real health, so the test holds even if something lessens the
    // damage. From full health with nothing taken off, it is 0.4.
    const float hurt = Hero().Health() / Hero().MaxHealth();
    EXPECT_FLOAT_EQ(fill.FillAmount(), hurt);
    // The trail lags behind to show what was lost: still above 0.9 after 0.1 seconds, and level
    // with the fill 1.5 seconds later.
    EXPECT_GT(trail.FillAmount(), 0.9f);
    EXPECT_TRUE(Interface().ActorHudParent().GetComponentInChildren<FloatingText>());
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(trail.FillAmount(), hurt);
    EXPECT_FALSE(Interface().ActorHudParent().GetComponentInChildren<FloatingText>());

    Hero().Heal(-Hero().MaxHealth());
    StepSeconds(0.5);
    // Half way between the hurt value and full after half a second. From 0.4 that is 0.7, give or
    // take 0.1.
    EXPECT_NEAR(fill.FillAmount(), (1 + hurt) / 2, 0.1f);
}

TEST_F(MatchHudTest, ABossBarGoesBackWithItsHudAndServesTheNextBoss) {
    Start();
    ActorController& boss = SpawnEnemy("EnemyDestructibleCrate", {4, 0, 8});
    const GameObject& hud = Instantiate(*Content::FindTemplate("BossHud"), &Interface().ActorHudParent());
    for (int fight = 0; fight < 2; ++fight) {
        // Attaching moves the bar out of this HUD and under the main one, and detaching brings it
        // back. The second round finds it here only if the first one returned it.
        const Ref<BossHealthBar> bar = hud.GetComponentInChildren<BossHealthBar>();
        ASSERT_TRUE(bar);
        bar->AttachActorHud(boss);
        EXPECT_FALSE(Widget("BossBar/Frame").IsActive());
        // The frame stays hidden after attaching until this message names the bar.
        Interface().MessageService().BroadcastMessage(Messages::UITransitionMessage{"BossHealthBar"});
        EXPECT_TRUE(Widget("BossBar/Frame").IsActive());
        bar->DetachActorHud();
        EXPECT_FALSE(Interface().HudParent().Find("BossBar"));
    }
}

TEST_F(MatchHudTest, ABossThatArrivesDuringItsIntroductionGetsItsBarAfterwards) {
    Start();
    // Hides the HUD as an introduction would, so the boss arrives while the bar cannot be shown.
    // The bar must catch up once the HUD is back.
    Interface().HudParent().SetActive(false);
    SpawnEnemy("BossEnemyMaeBot", {0, 0, 9});
    StepSeconds(1);
    Interface().HudParent().SetActive(true);
    EXPECT_TRUE(Shows("MOTHER MAE", 1));
}

TEST_F(MatchHudTest, WhatPeersSendIsBoundedAndShownLiterally) {
    Start();
    // Without a limit, the number of segments would grow with this health.
    Hero().SetMaxHealth(1e30f);
    Player().EmojiId.SetValue(9000);
    // Each field is far out of range. The text must be cut from 206 characters to fewer than 50,
    // the scale held under 10, and the duration must end within about 11 seconds. The tag at the
    // front must appear as plain letters and not colour the text.
    Hero().Entity().Send(
        ActorFloatingTextEvent{.duration = 1e9f, .text = "<#f00>" + std::string(200, 'x'), .scale = Vec3(1e9f)});
    StepSeconds(0.5);
    EXPECT_EQ(Hero().Hud()->Find("Segments")->ChildCount(), NewHealthBar::MAX_SEGMENTS);
    const Ref<FloatingText> text = Interface().ActorHudParent().GetComponentInChildren<FloatingText>();
    EXPECT_TRUE(TextOf(text->Object()).starts_with("<#f00>x"));
    EXPECT_LT(TextOf(text->Object()).size(), 50u);
    EXPECT_LT(text->Object().LocalScale().x, 10);
    EXPECT_TRUE(StepUntil(11, [&] { return !text->IsActiveAndEnabled(); }));
}

TEST_F(MatchHudTest, AnEmojiShowsOverTheCharacterAndBlocksTheHubMeanwhile) {
    Start();
    Tap("EmojiHubButton");
    Tap("Cool");
    EXPECT_TRUE(Hero().Hud()->Find("Cool")->IsActive());
    // The emoji is still showing, so this tap must not open the fan. After 3 seconds the emoji has
    // run out and the player's id is back at NO_EMOJI.
    Tap("EmojiHubButton");
    EXPECT_FALSE(Widget("Fan/Cool").IsActive());
    StepSeconds(3);
    EXPECT_EQ(Player().EmojiId, IMatchPlayer::NO_EMOJI);
    EXPECT_FALSE(Hero().Hud()->Find("Cool")->IsActive());
}

TEST_F(MatchHudTest, APushedActionTakesThePlaceOfTheSpecialButton) {
    Start();
    // The pushed button runs this when pressed, so tapping DROP is what brings the special button
    // back.
    const auto reset = [] { Interface().MessageService().BroadcastMessage<Messages::ResetActionButtonData>(); };
    Interface().MessageService().BroadcastMessage(
        Messages::PushActionButtonData{{.m_text = "DROP", .m_action = reset}});
    StepFrames();
    EXPECT_FALSE(Widget("SpecialButton").IsActive());
    Tap("DROP");
    EXPECT_TRUE(Widget("SpecialButton").IsActive());

    Game().PlayerProfile().m_leftHandedMode = true;
    Interface().MessageService().BroadcastMessage(Messages::UITransitionMessage{"ContextGameButtonController"});
    StepFrames();
    // In left-handed mode the button must stand on the right, once the message and a frame have
    // passed.
    EXPECT_GT(FindTarget("SpecialButton")->point.x, 800);
}

TEST_F(MatchHudTest, TheBossIntroPlaysEveryTimeAndClosesOnlyItself) {
    Start();
    Dialogs().Push(*Interface().BossIntroPopupController());
    EXPECT_TRUE(StepUntil(3.5, [] { return Dialogs().Empty(); }));

    Dialogs().Push(*Interface().BossIntroPopupController());
    // Lies on top of the introduction, which ends by itself within 3.5 seconds. After 4 it must
    // have gone from underneath, so that closing this one dialog leaves none.
    const DialogController& other = Dialogs().Push(*Content::FindTemplate("LootPopup"));
    StepSeconds(4);
    EXPECT_TRUE(other.IsActiveAndEnabled());
    Tap("CloseButton");
    EXPECT_TRUE(Dialogs().Empty());
}

TEST_F(MatchHudTest, ThePauseDialogLeadsEverywhereAndBackAndQuittingEndsTheRun) {
    Start();
    Tap("PauseButton");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(IsTextVisible("No Buffs acquired yet."));
    Tap("TimerSwitch");
    EXPECT_TRUE(IsTextVisible("Timer: On"));
    for (const auto* popup : {"AttributesButton", "LootButton", "QuitButton"}) {
        Tap(popup);
        // The pause dialog and the one above it. Closing the upper one has to lead back to the
        // pause, or the next button would not be found.
        EXPECT_EQ(Dialogs().Dialogs().size(), 2u);
        Tap("CloseButton");
    }
    Tap("SettingsButton");
    Tap("BackButton");
    Tap("ResumeButton");
    EXPECT_EQ(Time::Scale(), 1);
    // The switch was turned on during the pause, and the timer appears in the match itself.
    EXPECT_TRUE(Widget("Timer").IsActive());

    Tap("PauseButton");
    Tap("QuitButton");
    Tap("ConfirmQuitButton");
    EXPECT_TRUE(Dialogs().Empty());
    // Quitting counts as a win for the enemy team, and the run leaves no save behind to continue
    // from.
    EXPECT_EQ(Result().WinningTeam, ENEMY_TEAM);
    Do("wait 10 Home");
    EXPECT_FALSE(SavedRun().SaveDataExists());
}

// Each bought buff reads with what its number counts, as its description does.
TEST_F(MatchHudTest, TheLoadOutGivesEachBuffItsUnit) {
    Start();
    // FRONT_SHOT is given twice, so that one buff in the list has gone past its first level.
    for (const char* buff : {"MAX_HP", "ARMOUR", "PIERCE", "FRONT_SHOT", "FRONT_SHOT"}) Hero().Buff()->Give(buff, "");
    Tap("PauseButton");
    for (const char* text : {"125 HP", "15%", "ON", "+2", "LV 2"}) EXPECT_TRUE(IsTextVisible(text)) << text;
}

TEST_F(MatchHudTest, AMatchThatEndsDuringThePauseClosesItsMenus) {
    Start();
    Tap("PauseButton");
    Tap("LootButton");
    // Ends the match while time stands still and two dialogs are open. The way home must not wait
    // for either, and must set time going again.
    Match().EndMatch(FRIENDLY_TEAM);
    Do("wait 10 Home");
    EXPECT_TRUE(Dialogs().Empty());
    EXPECT_EQ(Time::Scale(), 1);
}

using CoopHudTest = CoopTest;

TEST_F(CoopHudTest, EveryPeerOfThreeStartsAndHearsOfTheEnemies) {
    Host(3);
    Driver& second = Join();
    EXPECT_TRUE(IsTextVisible("2 / 3 PLAYERS JOINED"));
    Driver& third = Join();
    for (Driver* peer : {driver.get(), &second, &third}) {
        // Widget and IsTextVisible look at the current game, so each peer is made current before
        // its HUD is checked.
        peer->App().MakeCurrent();
        EXPECT_TRUE(Play(5, [] { return Widget("Coins/Counter").IsActive(); }));
        EXPECT_FALSE(IsTextVisible("JOINED"));
    }

    // All three peers are moved into the zone, not the host alone.
    for (Driver* peer : {driver.get(), &second, &third}) Teleport(*peer, 15);
    ASSERT_TRUE(Play(3, [] { return IsTextVisible("ZONE"); }));
    EXPECT_EQ(TextOf(*Banners().Object().Find("Count")), "2");
}

} // namespace
} // namespace vx::game
