/*
 * Works the settings screen as a player would and compares what it shows with what the profile and
 * the device hold. Reveal scrolls a row into view, Control gives that row's control a name that a
 * tap can find, and Enter types into its field. Stored values and the kind of build are set before
 * the tab is opened, so that the screen opens on them.
 */
#include "FrontEndTest.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/core/ui/ScreenService.h"

namespace vx::game {
namespace {

class SettingsTest : public FrontEndTest {
protected:
    // Scrolls the row into view, and returns it.
    GameObject& Reveal(std::string_view name) {
        ScrollView& rows = *GetService<ScreenService>().CurrentScreen()->GetComponentInChildren<ScrollView>();
        GameObject& row = *rows.Object().Find(name);
        // Scrolls on by the distance from the row up to the list's own position. With the list at
        // 500, the row at 200 and an offset of 100, the new offset is 400.
        rows.SetOffset(rows.Offset() + rows.Object().Position().y - row.Position().y);
        StepFrames(2);
        return row;
    }
    // The rows of a kind have controls of one name, so this gives one a name of its own.
    std::string Control(std::string_view row, std::string_view control) {
        const std::string name = fmt::format("{}{}", row, control);
        // On a second call the control already has its new name and is not found under the old
        // one. The name returned is the same, so repeated calls are harmless.
        if (const auto object = Reveal(row).Find(control)) object->SetName(name);
        return name;
    }
    void Enter(std::string_view row, std::string_view text) {
        Tap(Control(row, "Field"));
        Do(fmt::format("type {}", text));
    }
};

TEST_F(SettingsTest, SlidersOpenOnTheStoredValuesAndStopAtEachOther) {
    Profile().m_innerDeadzone = 0.3f;
    Profile().m_outerDeadzone = 0.7f;
    Tap("SettingsTab");
    const std::string inner = Control("InnerDeadzone", "Slider");
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({".30", ".70", "1.00"}));
    // Opening the screen must not write back a value taken from the slider.
    EXPECT_EQ(Profile().m_innerDeadzone, 0.3f);

    // The drag goes far past the outer value, so the inner one stops at 0.7. The taps then land on
    // the slider's middle and set 0.5.
    Do("drag 300 0 0.6 " + inner);
    EXPECT_EQ(Profile().m_innerDeadzone, 0.7f);
    for (int tap = 0; tap < 2; ++tap) Do("tap " + inner);
    GoHome();
    EXPECT_EQ(Profile().m_innerDeadzone, 0.5f);
    EXPECT_EQ(Profile().m_outerDeadzone, 0.7f);
}

TEST_F(SettingsTest, SwitchesTakeEffect) {
    Tap("SettingsTab");
    Tracked listener;
    int pulses = 0;
    Device::Current().RumbleRequested.Add(&listener, [&] { ++pulses; });
    for (const char* row : {"Haptics", "UnlockFrameRate"}) Tap(Reveal(row).Name());
    EXPECT_EQ(Device::Current().frameRateLimit, 0);
    Tap(Control("CameraPreset", "Action"));
    EXPECT_TRUE(IsTextVisible("Camera: Traditional"));
    Tap("DungeonTab");
    Do("tap PlayButton");
    AwaitMatch();
    // Haptics was switched off above, so entering a match must not ask for a single pulse.
    EXPECT_EQ(pulses, 0);

    const float steep = Camera::Main()->Object().Forward().y;
    Profile().m_cameraPreset = PlayerProfileData::CameraSettings::Perspective;
    StepSeconds(1);
    // A camera that looks down has a negative y here, so a larger value means a flatter view.
    EXPECT_GT(Camera::Main()->Object().Forward().y, steep + 0.05f);
}

// Scrolled to the end, the list shows its last line whole, on any screen and with the rows of a development build.
TEST_F(SettingsTest, TheEndOfTheListComesWhollyIntoView) {
    for (const bool development : {false, true}) {
        for (const Vec2& screen : {Vec2(540, 960), Vec2(540, 1200), Vec2(720, 960)}) {
            SCOPED_TRACE(fmt::format("{} x {}, development {}", screen.x, screen.y, development));
            options.screenSize = screen;
            GoHome();
            // Has to be set before the tab opens, since the rows depend on it.
            Device::Current().isDevelopmentBuild = development;
            Tap("SettingsTab");
            ScrollView& rows = *GetService<ScreenService>().CurrentScreen()->GetComponentInChildren<ScrollView>();
            // Longer than the list, so it reaches the end wherever the drag starts.
            Do("drag 0 6000 0.3 Rows");
            StepSeconds(2);
            const Rect window = UiRect::WorldAreaOf(rows.Object());
            for (const char* part : {"Footer/Logo", "Footer/Version"}) {
                const Rect shown = UiRect::WorldAreaOf(*rows.Object().Find(part));
                EXPECT_GE(shown.min.y, window.min.y) << part;
                EXPECT_LE(shown.max.y, window.max.y) << part;
            }
        }
    }
}

TEST_F(SettingsTest, UnusableEntriesAreRefused) {
    Device::Current().isDevelopmentBuild = true;
    Tap("SettingsTab");
    // Ten characters but twelve bytes in UTF-8, so the limit of ten must count characters. The
    // next name has eleven and is refused.
    Enter("Name", "Ångström10");
    Enter("Name", "ElevenChars");
    EXPECT_TRUE(IsTextVisible("too long"));
    EXPECT_EQ(Profile().m_name, "Ångström10");
    Tap("CloseButton");
    // Only the first is accepted, and 5 is stored as 4, one lower. The rest are too low, not
    // wholly a number or too large for 32 bits, and must leave that 4 alone.
    for (const char* level : {"5", "0", "-3", "7x", "99999999999"}) {
        Enter("PlayerLevel", level);
        EXPECT_EQ(Profile().m_playerLevel, 4) << level;
    }
}

TEST_F(SettingsTest, AResetNeedsConfirmingAndLasts) {
    AdjustResource(ResourceType::Coins, 777);
    Tap("SettingsTab");
    Reveal("ResetProfile");
    Tap("RESET");
    // Closing the question is a refusal, so the coins stay.
    Tap("CloseButton");
    EXPECT_EQ(Profile().m_coins, 777);
    Tap("RESET");
    Tap("ConfirmButton");
    EXPECT_FALSE(IsTextVisible("777"));
    Tap("DungeonTab");
    // Goes home before the last look, to show that the reset outlives the screen.
    GoHome();
    EXPECT_EQ(Profile().m_coins, 0);
}

TEST_F(SettingsTest, TheMailLinkHasNoPlusSigns) {
    Tracked listener;
    std::string opened;
    Device::Current().UrlRequested.Add(&listener, [&](const std::string& url) { opened = url; });
    Tap("EmailButton");
    // Spaces are written as %20, because mail programs may show a plus sign in a mailto link as it
    // stands.
    EXPECT_EQ(opened, "mailto:support@example.org?subject=Vexhollow%20-%20Contact%20the%20Developers&body=");
}

} // namespace
} // namespace vx::game
