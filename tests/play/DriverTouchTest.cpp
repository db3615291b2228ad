#include "drive/Screen.h"
#include "engine/ui/Slider.h"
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

} // namespace
} // namespace vx::game
