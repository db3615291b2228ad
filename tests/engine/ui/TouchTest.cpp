/*
 * Plays touches, drags and typed text into a canvas and checks which objects respond. `Pad` notes
 * the pointer events it gets, `NumberList` names each cell after its item so that it can be looked
 * up, and the fixture gathers the names of clicked buttons in `clicks`. Its `Show` connects only
 * the buttons present at that moment, so the tree has to be complete when it is called.
 */
#include "UiTest.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace vx {
namespace {

using testing::ElementsAre;

const Vec2 MIDDLE{540, 960};

struct Pad : Component, IPointerHandler {
    void OnPointerDown(const PointerEvent&) override { events += "down "; }
    void OnPointerUp(const PointerEvent&) override { events += "up "; }
    void OnBeginDrag(const PointerEvent&) override { events += "begin "; }
    void OnEndDrag(const PointerEvent&) override { events += "end "; }
    // Keeps the position only: how often this is called depends on the number of frames in a drag,
    // which would make `events` hard to compare.
    void OnDrag(const PointerEvent& event) override { position = event.position; }

    std::string events;
    Vec2 position;
};

struct NumberList : RecyclingList {
    void FillCell(GameObject& cell, int index) override { cell.SetName(std::to_string(index)); }
};

class Touches : public UiTest {
protected:
    Touches() {
        // Has to come before any tree is spawned, as the JSON refers to these components by name.
        types.Add<Pad, NumberList>();
        AddFile("templates/Cell.json", R"({"UiRect": {}})");
    }

    void Show(std::string_view children) {
        UiTest::Show(children);
        for (const Ref<Button>& button : canvas->GetComponentsInChildren<Button>()) {
            // The lambda copies the `Ref`, since the list that the loop walks is gone by the time
            // a click arrives.
            button->Clicked.Add(button.Get(), [=, this] { clicks.push_back(button->Object().Name()); });
        }
    }

    std::vector<std::string> clicks;
};

TEST_F(Touches, EachFingerStaysWithWhatItPressed) {
    Show(R"({"name": "Pad", "Pad": {}}, {"name": "Fire", "UiRect": {}, "Button": {}})");
    Touch(TouchPhase::Began, {100, 100});
    // The first finger is now above Fire but still belongs to Pad, which fills the canvas; the
    // second finger presses Fire on its own.
    Touch(TouchPhase::Moved, MIDDLE);
    Tap(MIDDLE, 1);
    EXPECT_THAT(clicks, ElementsAre("Fire"));
    EXPECT_EQ(Get<Pad>("Pad").position, MIDDLE);

    Touch(TouchPhase::Ended, MIDDLE);
    Drag(MIDDLE, {100, 100});
    EXPECT_EQ(Get<Pad>("Pad").events, "down begin up end ");
    EXPECT_THAT(clicks, ElementsAre("Fire")) << "neither sliding on nor sliding off clicks";
}

TEST_F(Touches, TheFrontmostCatcherWins) {
    // An empty list means that Front took the touch without clicking, which also keeps it from
    // Back. In the last case the button covers the middle, but its mask, of default size at the
    // top, does not.
    const std::pair<const char*, std::vector<std::string>> CASES[] = {
        {R"("Button": {})", {"Front"}},
        {R"("Image": {})", {"Back"}},
        {R"("Image": {"catchesTouches": true})", {}},
        {R"("Button": {"interactable": false})", {}},
        {R"("Button": {}, "CanvasGroup": {"interactable": false})", {}},
        {R"("Button": {}, "CanvasGroup": {"catchesTouches": false})", {"Back"}},
        {R"("Button": {}, "Canvas": {"sortingOrder": -1})", {"Back"}},
        {R"("Button": {}, "scale": 0)", {"Back"}},
        {R"("Mask": {}, "UiRect": {"anchor": "top"}, "children": [{"Button": {}, "UiRect": {"size": 4000}}])",
         {"Back"}},
    };
    for (const auto& [front, expected] : CASES) {
        Show(fmt::format(R"({{"name": "Back", "Button": {{}}}}, {{"name": "Front", {}}})", front));
        Tap(MIDDLE);
        // Empties `clicks` for the next case; the canvas goes too, or its buttons would still be
        // there to catch the next tap.
        EXPECT_EQ(std::exchange(clicks, {}), expected) << front;
        canvas->Destroy();
    }
}

TEST_F(Touches, APressedObjectMayVanish) {
    Show(R"({"name": "Gone", "Button": {}})");
    Touch(TouchPhase::Began, MIDDLE);
    // The finger is still down here, so the move and the release that follow find their target
    // gone.
    canvas->Find("Gone")->Destroy();
    Touch(TouchPhase::Moved, {0, 0});
    Touch(TouchPhase::Ended, MIDDLE);
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(Touches, DraggingAButtonScrollsItsListInsteadOfClicking) {
    Show(R"({"name": "View", "ScrollView": {"content": "Row"}, "children": [
              {"name": "Row", "UiRect": {"anchor": "top-stretch", "size": 4000}, "Button": {}, "Pad": {}}]})");
    Time::SetScale(0);
    ScrollView& view = Get<ScrollView>("View");
    Drag(MIDDLE, MIDDLE + Vec2(0, 200));
    EXPECT_EQ(Get<Pad>("Row").events, "down begin up end ");
    EXPECT_THAT(clicks, ElementsAre());
    StepSeconds(3);
    // The finger itself accounts for 200, so more than half of the way comes from coasting.
    EXPECT_GT(view.Offset(), 400) << "it coasts, also while the game is paused";

    Drag(MIDDLE, MIDDLE - Vec2(0, 900));
    StepSeconds(2);
    EXPECT_EQ(Edges("Row").w, 1920) << "it springs back";
    Tap(MIDDLE);
    EXPECT_THAT(clicks, ElementsAre("Row"));
}

TEST_F(Touches, AGridRecyclesItsCells) {
    Show(R"({"name": "Grid", "NumberList": {"content": "Cells", "item": "@templates/Cell", "cellSize": 500, "lanes": 0},
             "children": [{"name": "Cells", "UiRect": {"anchor": "top-stretch"}}]})");
    NumberList& grid = Get<NumberList>("Grid");
    grid.SetItemCount(1001);
    // With `lanes` at 0 as many columns are used as fit: two of 500 in 1080, centred from 40. Item
    // 3 is the right one of the second row, 500 below the top.
    EXPECT_EQ(Edges("3"), Vec4(540, 920, 1040, 1420));

    // The offset is held to the end of the content, where item 1000 stands alone in the last row.
    grid.SetOffset(UNLIMITED);
    StepFrames();
    EXPECT_EQ(Edges("1000"), Vec4(40, 0, 540, 500));
    // At most five rows of 500 can show within 1920, two cells each, however many items there are.
    EXPECT_LE(canvas->Find("Cells")->ChildCount(), 10);

    grid.SetItemCount(1);
    StepSeconds(2);
    EXPECT_EQ(Edges("0"), Vec4(40, 1420, 540, 1920));
    // One rectangle is that of Cells itself, the other that of the single cell left in use.
    EXPECT_EQ(canvas->Find("Cells")->GetComponentsInChildren<UiRect>().size(), 2u);
}

TEST_F(Touches, ACarouselSettlesOnACard) {
    Show(R"({"name": "List", "children": [{"name": "Cards", "UiRect": {"anchor": "left-stretch"}}], "NumberList":
             {"content": "Cards", "item": "@templates/Cell", "cellSize": 600, "horizontal": true, "snap": true}})");
    NumberList& list = Get<NumberList>("List");
    EXPECT_EQ(list.MiddleItem(), -1);
    list.SetItemCount(3);
    // Each drag starts from the card the last one settled on. A slow 100 is under half a card and
    // falls back, a quick 200 carries on to the next, 2000 stops at the last card, and a slow 500
    // goes back by one.
    for (const auto& [distance, frames, card] : {std::tuple{-100, 40, 0}, {-200, 6, 1}, {-2000, 10, 2}, {500, 40, 1}}) {
        Drag(MIDDLE, MIDDLE + Vec2(distance, 0), frames);
        StepSeconds(1);
        EXPECT_EQ(list.MiddleItem(), card);
        EXPECT_THAT(Vec2(list.CellOf(card)->Position()), IsNear(MIDDLE, 0.01f));
    }
}

TEST_F(Touches, ASliderReportsChangesFromFingersAndCode) {
    Show(R"({"name": "Slider", "Slider": {"min": 1, "max": 3, "value": 1}})");
    Slider& slider = Get<Slider>("Slider");
    std::vector<float> values;
    slider.ValueChanged.Add(&slider, [&](float value) { values.push_back(value); });
    // Pressing the middle gives 2, halfway from 1 to 3, and the one drag step past the end gives
    // 3. The 7 set next is limited to 3 again, so nothing is reported for it.
    Drag(MIDDLE, {2000, 0}, 1);
    slider.SetValue(7);
    slider.SetValue(1.5f);
    EXPECT_THAT(values, ElementsAre(2, 3, 1.5f));
}

TEST_F(Touches, TypingReplacesTheTextAndEndsWithATouchElsewhere) {
    Show(R"({"name": "Field", "UiRect": {}, "Text": {}, "TextInput": {"text": "old", "label": ".", "maxLength": 8}})");
    TextInput& field = Get<TextInput>("Field");
    std::vector<std::string> results;
    field.EditingEnded.Add(&field, [&](const std::string& text) { results.push_back(text); });
    Tap(MIDDLE);
    // The limit of 8 counts characters, not bytes: the six of the tag, é and ñ fit, and "more" is
    // dropped. Backspace then removes ñ whole.
    Input::ReportText("<#f00>éñmore");
    StepFrames();
    Input::ReportKey("Backspace");
    Tap({0, 0});
    EXPECT_THAT(results, ElementsAre("<#f00>é"));
    // Typed markup stays visible as text and does not colour the field.
    EXPECT_EQ(Get<Text>("Field").PlainText(), "<#f00>é");
    EXPECT_FALSE(Input::IsEditingText());
}

} // namespace
} // namespace vx
