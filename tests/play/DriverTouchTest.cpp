#include "drive/Screen.h"
#include "engine/ui/Slider.h"
#include "game/core/profile/PlayerProfileData.h"
#include "game/core/profile/PlayerProfileService.h"
#include "play/DriverProcess.h"
#include "support/GameTest.h"

namespace vx::game {
namespace {

using DriverTouch = GameTest;

TEST_F(DriverTouch, WorksTheKitThroughTheRealHitTest) {
    Launch("UiKit");
    int clicks = 0;
    Button& button = *FindTarget("GreenButton")->object->GetComponent<Button>();
    button.Clicked.Add(&button, [&] { ++clicks; });
    Do("tap GreenButton");
    Do("tap Keep going");
    EXPECT_EQ(clicks, 2);

    Do("drag 400 0 0.2 Slider");
    EXPECT_EQ(FindComponent<Slider>()->Value(), 1);

    EXPECT_ANY_THROW(Do("type too early"));
    Do("tap TextField");
    Do("type Rusty <#f00>");
    Do("wait 0 Rusty <#f00>");
    EXPECT_ANY_THROW(Do("tap Placeholder"));

    Spawn(R"({"base": "@templates/ui/kit/Shade"})", FindTarget("Sheet")->object);
    EXPECT_ANY_THROW(Do("tap Keep going"));
    EXPECT_EQ(clicks, 2);
}

// The shortcut into a dungeon leaves the front end behind as the play button does, bars and all.
TEST_F(DriverTouch, TheStartShortcutLeavesNothingOfHomeOverTheHud) {
    Launch();
    auto& store = GetService<PlayerProfileService>();
    store.Load<PlayerProfileData>().m_ftueCompleted = true;
    store.Save<PlayerProfileData>();
    Launch("Boot");
    Do("wait 5 Home");
    Do("start LinearDungeon");
    const auto inSight = [] {
        const std::optional<Target> button = FindTarget("PauseButton");
        return button && !button->coveredBy;
    };
    StepUntil(10, inSight); // else the tap says what covers it
    Do("tap PauseButton");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Do("state")["errors"].Integer(), 0);
}

// The real game with a picture, as a tester runs it, from its first scene on.
TEST_F(DriverTouch, F12SavesWhatIsOnTheScreenFromTheFirstSceneOn) {
    Launch();
    auto& store = GetService<PlayerProfileService>();
    store.Load<PlayerProfileData>().m_ftueCompleted = true;
    store.Save<PlayerProfileData>();
    driver.reset(); // one copy of the game to a data folder
    DriverProcess game(data.Path(), {"--scene", "Boot", "--render"});
    const auto shot = [&](int number) { return data.Path() / "Screenshots" / fmt::format("Screenshot{}.tga", number); };
    game.Ask("key F12");
    game.Ask("step 0.1");
    EXPECT_TRUE(exists(shot(1)));

    ASSERT_TRUE(game.Ask("wait 5 Home")["ok"].Bool());
    game.Ask("key F12");
    game.Ask("step 0.1");
    ASSERT_TRUE(exists(shot(2)));
    EXPECT_GT(file_size(shot(2)), 540u * 960u) << "a picture, not a header";
}

} // namespace
} // namespace vx::game
