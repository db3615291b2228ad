/*
 * Drives the interface largely as a player would: Do() sends commands such as tap, type, key and
 * wait, and the outcome is read from the state command, the services or the saved profile. Ui() is
 * the way to the services for screens, dialogs, transitions, sound and haptics. Many checks depend
 * on timing, so they sit just before and just after the moment something should change, and the
 * stepped seconds belong to the test. Some tests launch a second time to see what a fresh start
 * makes of the saved data.
 */
#include "engine/audio/AudioClip.h"
#include "engine/content/Scenes.h"
#include "engine/platform/Device.h"
#include "engine/replication/Network.h"
#include "game/core/audio/AudioController.h"
#include "game/core/audio/AudioService.h"
#include "game/core/badges/NotificationService.h"
#include "game/core/boot/Splash.h"
#include "game/core/feedback/AnalyticsService.h"
#include "game/core/feedback/HapticService.h"
#include "game/core/profile/PlayerProfileService.h"
#include "game/core/ui/GenericPopupController.h"
#include "game/core/ui/ScreenService.h"
#include "game/core/ui/UserInterfaceService.h"
#include "game/debug/DebugOptions.h"
#include "game/ui/InterfaceParts.h"
#include "support/GameTest.h"

namespace vx::game {
namespace {

class InterfaceTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static UserInterfaceService& Ui() { return GetService<UserInterfaceService>(); }
    // Asks the store at each call instead of keeping a reference, so it can be used again after a
    // second Launch() and then shows what the new game loaded.
    static PlayerProfileData& Profile() { return Ui().PlayerProfileService().Load<PlayerProfileData>(); }
    // Doubled braces are literal ones for fmt; the single pair takes the length in seconds.
    static AudioClip& Beep(float seconds) {
        return dynamic_cast<AudioClip&>(
            Content::ParseAsset(fmt::format(R"({{"type": "AudioClip", "layers": [{{"seconds": {}}}]}})", seconds)));
    }
    bool Covered() { return Do("state")["covered"].Bool(); }
};

TEST_F(InterfaceTest, AReturningPlayerBootsThroughTheSplashScreen) {
    Profile().m_ftueCompleted = true;
    Profile().m_gameMode = PlayerProfileData::GameMode::Trio;
    // The profile has to be saved before the relaunch, since the next game starts from the file.
    // With m_ftueCompleted set, booting leads to Home and not into the tutorial.
    Ui().PlayerProfileService().Save(Profile());

    Launch("Boot");
    Do(fmt::format("wait 1 {}", Application::Version()));
    StepSeconds(1.8);
    EXPECT_EQ(Do("state")["screen"].Text(), "SplashScreen");
    EXPECT_FALSE(Covered());
    // Trio was saved above; booting puts the game mode back to Solo.
    EXPECT_EQ(Profile().m_gameMode, PlayerProfileData::GameMode::Solo);
    EXPECT_NE(ReadFile(AnalyticsService::File()).find("game_login"), std::string::npos);
    // The splash screen is still open to view after 1.8 seconds and covered at 2.2. Home then
    // appears behind the cover, which opens within another second.
    StepSeconds(0.4);
    EXPECT_TRUE(Covered());
    Do("wait 1 Home");
    EXPECT_TRUE(StepUntil(1, [&] { return !Covered(); }));
}

TEST_F(InterfaceTest, OnlyAReplacedScreenIsReportedReady) {
    const GameObject& screen = Content::ParseTemplate(R"({"name": "Screen", "ScreenController": {}})");
    std::string calls;
    const auto change = [&] {
        IScreenService& screens = Ui().ScreenService();
        screens.ChangeScreen(
            &screen, [&](auto&) { calls += "changed "; }, [&](auto&) { calls += "ready "; });
        return Ui().ScreenService().CurrentScreen();
    };
    // The first call finds no screen to replace and adds "changed " alone. The second asks for the
    // same screen, gets the same instance and adds "changed ready ".
    const Ref<ScreenController> first = change();
    EXPECT_EQ(change(), first);
    EXPECT_EQ(calls, "changed changed ready ");

    // A null screen hides the current one. The object stays alive but inactive, so `first` can
    // still be followed.
    Ui().ScreenService().ChangeScreen(nullptr);
    EXPECT_FALSE(first->Object().IsActive());
}

TEST_F(InterfaceTest, PopupsStackAndCloseFromTheTop) {
    DialogStackService& dialogs = Ui().DialogStackService();
    int popped = 0;
    auto& lower = dialogs.Push(*Ui().GenericPopupController());
    // Without a listener this popup has no ConfirmButton. That is why the second tap on it below
    // throws once the upper popup is gone.
    lower.Initialise("Lower", "No listener, so no button");
    auto& upper = dialogs.Push(*Ui().GenericPopupController(), [&](DialogController&) { ++popped; });
    // Confirming merely calls the listener; the popup goes away because the listener closes it,
    // and that in turn runs the callback given to Push.
    upper.Initialise("Upper", "Sure?", [&] { upper.Close(); });
    StepSeconds(0.5);

    Do("tap ConfirmButton");
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(Do("state")["dialogs"].Items().size(), 1u);
    EXPECT_ANY_THROW(Do("tap ConfirmButton"));
    Do("tap CloseButton");
    EXPECT_TRUE(dialogs.Empty());
    EXPECT_ANY_THROW(static_cast<IDialogStackService&>(dialogs).Pop());
}

TEST_F(InterfaceTest, ATransitionAnswersItsLastRequestOnceAlsoAtRestAndInAPause) {
    // With the time scale at 0 the game stands still. Transitions have to run on regardless, or a
    // paused game could never change its screen.
    Time::SetScale(0);
    for (const TransitionType type : {TransitionType::FadeToWhite, TransitionType::Clouds}) {
        std::string calls;
        Ui().SetTransitionType(type);
        Ui().TransitionClose([&] { calls += "replaced "; });
        // A request made while the first is still closing takes its place, so "replaced " must
        // never appear. Five frames are too short for the closing to end, hence the empty string.
        Ui().TransitionClose([&] { calls += "closed "; });
        StepFrames(5);
        EXPECT_EQ(calls, "");
        StepSeconds(1);
        // The cover is already shut, so this request has nothing to animate and must be answered
        // within a frame all the same. Otherwise its caller would wait for ever.
        Ui().TransitionClose([&] { calls += "again "; });
        StepFrames();
        EXPECT_TRUE(Covered());
        Ui().TransitionOpen([&] { calls += "opened"; });
        StepSeconds(1);
        EXPECT_EQ(calls, "closed again opened");
        EXPECT_FALSE(Covered());
    }
}

TEST_F(InterfaceTest, AGameMessageReturnsToThePool) {
    ShowGameMessage(Vec3(), "Hello", 1, 72);
    Do("wait 0.1 Hello");
    StepSeconds(1.1);
    EXPECT_EQ(Ui().HudParent().ChildCount(), 0);
}

TEST_F(InterfaceTest, ABadgeFollowsItsOwnFlag) {
    // Spawn returns the parent, which carries the controller; Child(0) is the dot that the
    // controller switches on and off.
    GameObject& badge =
        Spawn(R"({"NotificationController": {"m_notificationId": "ShopUnlocked", "m_notificationInstance": "Dot"},
        "children": [{"name": "Dot", "active": false}]})")
            .Child(0);
    Ui().NotificationService().SetState(NotificationId::TalentsUnlocked, true);
    EXPECT_FALSE(badge.IsActive());
    Ui().NotificationService().SetState(NotificationId::ShopUnlocked, true);
    StepSeconds(0.3);
    EXPECT_TRUE(badge.IsActive());
    // A size above 1 at this moment shows that the dot pops up with an animation and is not just
    // switched on.
    EXPECT_GT(badge.LocalScale().x, 1);
}

TEST_F(InterfaceTest, AStoppedSoundDoesNotCutOffTheNextOnItsPlayer) {
    IAudioService& audio = Ui().AudioService();
    const Ref<AudioController> player = audio.Play2D(Beep(0.2f), false);
    audio.Stop(player);
    // The same player is reused right after the stop. Had the first clip's end, due at 0.2
    // seconds, stayed pending, it would silence the new sound before the check at 0.5. After 1.5
    // seconds the second clip is over as well and the player is free for a third.
    EXPECT_EQ(audio.Play2D(Beep(1), false), player);
    StepSeconds(0.5);
    EXPECT_TRUE(player->Source().IsPlaying());
    StepSeconds(1);
    EXPECT_EQ(audio.Play3D(Beep(1), {}, nullptr, false), player);

    // An empty bucket has no clip to offer. Playing nothing yields no player, and so does playing
    // with effects switched off.
    EXPECT_FALSE(audio.Play2D(AudioClipBucket().RandomItem(), false));
    audio.SetSoundFxEnabled(false);
    EXPECT_FALSE(audio.Play2D(Beep(1), false));
}

TEST_F(InterfaceTest, TheDebugPanelChangesTheProfileAndThePreferences) {
    Ui().Instance();
    Do("key F1");
    StepFrames(2);
    Do("tap PlayerCoins");
    Do("type 500");
    Do("tap ShowHud");

    // The relaunch proves that both changes were stored and not just held by the running game.
    // ShowJoystick was not tapped and shows that its neighbour was left alone.
    Launch();
    EXPECT_EQ(Profile().m_coins, 500);
    EXPECT_FALSE(DebugOptions::Current().ShowHud());
    EXPECT_TRUE(DebugOptions::Current().ShowJoystick());
}

TEST_F(InterfaceTest, TheCheatsScreenSkipsTheTutorialAndSwitchesNetworking) {
    // A profile without m_ftueCompleted boots into the tutorial dungeon, which is where the skip
    // button is to be found.
    Launch("Boot");
    Do("wait 5 TEST_FTUE_Dungeon");
    StepSeconds(3);
    Do("key F1");
    StepFrames(2);
    Do("tap CheatButton");
    Do("wait 1 Selected Dungeon: N/A");
    Do("tap SelectedDungeon");
    Do("wait 1 Selected Dungeon: Linear");
    Do("tap SkipFTUEButton");
    Do("wait 5 Home");
    EXPECT_TRUE(Profile().m_ftueCompleted);

    StepSeconds(2);
    Do("tap CheatButton");
    // Once the tutorial is done the button can no longer be tapped.
    EXPECT_ANY_THROW(Do("tap SkipFTUEButton"));
    Do("tap StartSinglePlayer");
    EXPECT_TRUE(StepUntil(3, [] { return Scenes::Current() != "Home"; })) << "the last game's scene is played again";
    StepSeconds(3);
    Do("tap ShutDown");
    Do("wait 5 Home");
    EXPECT_FALSE(Network::IsRunning());
}

TEST_F(InterfaceTest, TheSplashFadeClearsOnceAndComesBack) {
    using enum SplashFadeController::State;
    auto& fade = *Spawn(R"({"base": "@templates/ui/root/SplashFade"})", &Ui().ScreenParent())
                      .GetComponent<SplashFadeController>();
    Do(fmt::format("wait 1 Version {}", Application::Version()));
    fade.FadeInIfRequired();
    // The fade takes about a second: it is under way at 0.9 and done at 1.1. Asking again after
    // that must not start it anew, so the state stays FadedIn.
    StepSeconds(0.9);
    EXPECT_EQ(fade.CurrentState(), FadingIn);
    StepSeconds(0.2);
    fade.FadeInIfRequired();
    EXPECT_EQ(fade.CurrentState(), FadedIn);

    bool back = false;
    fade.FadeOut([&] { back = true; });
    StepSeconds(1.1);
    EXPECT_TRUE(back);
    EXPECT_EQ(fade.CurrentState(), FadedOut);
}

TEST_F(InterfaceTest, HapticPulsesDifferByKindAndFollowTheSetting) {
    Tracked listener;
    std::vector<float> strengths;
    Device::Current().RumbleRequested.Add(&listener, [&](float strength, float) { strengths.push_back(strength); });
    // Three kinds are triggered but two pulses expected, since None sends nothing. Success adds no
    // third one because the setting is off by then.
    for (const auto type : {HapticType::LightImpact, HapticType::None, HapticType::HeavyImpact}) {
        Ui().HapticService().TriggerHaptic(type);
    }
    Profile().m_hapticEnabled = false;
    Ui().HapticService().TriggerHaptic(HapticType::Success);
    ASSERT_EQ(strengths.size(), 2u);
    EXPECT_LT(strengths[0], strengths[1]);
}

TEST_F(InterfaceTest, TheFirstPulseOfASceneOpensTheRumbleAndAsksWhatTheDeviceIs) {
    Tracked listener;
    std::vector<float> strengths;
    Device::Current().RumbleRequested.Add(&listener, [&](float strength, float) { strengths.push_back(strength); });
    HapticService& haptics = Ui().HapticService();
    // Reaches the field by its name through reflection. It has to be set before the first pulse,
    // when the model is looked at.
    std::string& weakMotorModel = *haptics.FindField<std::string>("m_weakMotorModel");
    weakMotorModel = Device::Model();

    EXPECT_FALSE(Device::Current().IsRumbleHeld());
    // None opens the rumble without sending a pulse, so the four strengths below come from the
    // other calls.
    haptics.TriggerHaptic(HapticType::None);
    EXPECT_TRUE(Device::Current().IsRumbleHeld());
    haptics.TriggerHaptic(HapticType::Selection);
    haptics.TriggerHaptic(HapticType::MediumImpact);
    weakMotorModel = "another phone"; // heeded only by the next scene's controller
    haptics.TriggerHaptic(HapticType::Selection);
    // Loading a scene lets go of the rumble, and the next pulse looks at the model again. On the
    // weak motor Selection and MediumImpact came out equal, also after the field had changed; now
    // the model no longer matches and Selection is weaker.
    Scenes::LoadNow("Home");
    EXPECT_FALSE(Device::Current().IsRumbleHeld());
    haptics.TriggerHaptic(HapticType::Selection);
    EXPECT_TRUE(Device::Current().IsRumbleHeld());

    ASSERT_EQ(strengths.size(), 4u);
    EXPECT_EQ(strengths[0], strengths[1]);
    EXPECT_EQ(strengths[2], strengths[1]);
    EXPECT_LT(strengths[3], strengths[1]);
}

} // namespace
} // namespace vx::game
