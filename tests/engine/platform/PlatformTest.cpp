/*
 * Feeds touches, a broken preferences file and a string for a URL to the platform layer and checks
 * what comes out.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "support/WorldTest.h"

namespace vx {
namespace {

using PlatformTest = WorldTest;

TEST_F(PlatformTest, ATapShorterThanAFrameStillShowsItsPressAndItsRelease) {
    Input::ReportTouch(4, TouchPhase::Moved, {0, 0});
    Input::ReportTouch(1, TouchPhase::Began, {10, 10});
    Input::ReportTouch(2, TouchPhase::Began, {50, 50});
    Input::ReportTouch(1, TouchPhase::Ended, {12, 10});
    StepFrames();
    EXPECT_TRUE(Input::PointerPressed());
    StepFrames();
    // Touch 1 began and ended before a single frame, so its end is held back to the second. Touch
    // 4 moved without ever beginning and is not listed.
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Stationary);
    StepFrames();
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 50));
}

TEST_F(PlatformTest, PreferencesReplaceABrokenFileAndOutliveTheWorld) {
    data.Write("Preferences.json", "{broken");
    EXPECT_EQ(Preferences::GetInt("ShowHud", 1), 1);
    Preferences::SetInt("ShowHud", 0);

    // A second world on the same folder has to read the value from the file.
    const World next;
    Device::Current().dataFolder = data.Path();
    EXPECT_EQ(Preferences::GetInt("ShowHud", 1), 0);
}

TEST(Url, EscapesEverythingThatCouldChangeItsMeaning) { EXPECT_EQ(EscapeUrl("a b&c=+é-"), "a+b%26c%3d%2b%c3%a9-"); }

} // namespace
} // namespace vx
