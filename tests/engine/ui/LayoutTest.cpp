/*
 * Builds interface trees from JSON on a canvas and compares the edges of named objects with
 * hand-computed ones, in the order left, bottom, right, top. At the start the canvas measures 1080
 * by 1920 units with y pointing up, and the expected numbers rest on that. Changes are made
 * through methods, through raw fields or through the screen's size; where a test steps a frame
 * first, that frame is what has to carry the change into the layout.
 */
#include "UiTest.h"
#include "engine/platform/Device.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace vx {
namespace {

using Layout = UiTest;

TEST_F(Layout, AnchorsFollowTheScreen) {
    Show(R"({"name": "Corner", "UiRect": {"anchor": "top-right", "pos": [-10, -20], "size": [200, 100]}},
            {"name": "Strip", "UiRect": {"anchor": "bottom-stretch", "size": 150, "margin": [30, 0]},
             "children": [{"name": "Bare"}]})");
    // The anchor is the canvas corner (1080, 1920); the offset puts the rectangle's own top right
    // corner at (1070, 1900), and the size is taken off to the left and down.
    EXPECT_EQ(Edges("Corner"), Vec4(870, 1800, 1070, 1900));
    EXPECT_EQ(Edges("Strip"), Vec4(30, 0, 1050, 150));
    // An object without a `UiRect` counts as covering its parent's area.
    EXPECT_EQ(Edges("Bare"), Edges("Strip"));

    // The canvas keeps its height of 1920 and widens to 1920 * 720 / 960 = 1440, so the right
    // edges move by 360 while heights stay.
    Device::Current().screenSize = {720, 960};
    StepFrames();
    EXPECT_EQ(Edges("Corner"), Vec4(1230, 1800, 1430, 1900));
    EXPECT_EQ(Edges("Strip"), Vec4(30, 0, 1410, 150));
}

TEST_F(Layout, ObjectAndRectangleMoveEachOther) {
    Show("");
    GameObject& box = Spawn(R"({"UiRect": {"anchor": "top", "pos": [0, -60]}})", canvas);
    UiRect& rect = *box.GetComponent<UiRect>();
    EXPECT_EQ(box.Position(), Vec3(540, 1860, 0)) << "placed before any frame has run";

    box.SetPosition({500, 1800, 0});
    // The offset is read before a frame has run: (500, 1800) less the anchor (540, 1920). The
    // frame after it must not put the object back.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(-40, -120));
    StepFrames();
    EXPECT_EQ(box.Position(), Vec3(500, 1800, 0));

    *rect.FindField<Vec2>("pos") = {10, 0};
    // Writing the field directly calls no setter, so the position is checked only after a frame:
    // 540 + 10 across, 1920 + 0 up.
    StepFrames();
    EXPECT_EQ(box.Position(), Vec3(550, 1920, 0));
}

TEST_F(Layout, GroupsShareOutRoomAndFitTheirContent) {
    Show(R"({"name": "Column", "UiRect": {"anchor": "top-stretch"},
             "ColumnLayout": {"spacing": 10, "padding": 20, "fit": true}, "children": [
              {"name": "Row", "UiRect": {"anchor": "top-stretch"}, "RowLayout": {"spacing": 40}, "children": [
                {"name": "Fixed", "UiRect": {"size": [200, 50]}}, {"name": "Rest", "UiRect": {"anchor": "stretch"}}]},
              {"name": "Hidden", "active": false, "UiRect": {}},
              {"name": "Grid", "UiRect": {"anchor": "top-stretch"}, "GridLayout": {"cellSize": 500, "fit": true},
               "children": [{"UiRect": {}}, {"UiRect": {}}, {"name": "Third", "UiRect": {"anchor": "stretch"}}]}]})");
    // Padding leaves 20 to 1060 across and a top of 1900. The row takes the default height of 100,
    // and Fixed, 50 high, sits in its middle. Rest starts at 220 + 40 and fills what remains.
    EXPECT_EQ(Edges("Fixed"), Vec4(20, 1825, 220, 1875));
    EXPECT_EQ(Edges("Rest"), Vec4(260, 1800, 1060, 1900));
    // The hidden child takes neither room nor spacing, so the grid starts at 1900 - 100 - 10 =
    // 1790. Two cells of 500 fit into 1040 and are centred, hence 40; the third opens the second
    // row.
    EXPECT_EQ(Edges("Third"), Vec4(40, 790, 540, 1290));
    EXPECT_EQ(Edges("Column"), Vec4(0, 770, 1080, 1920));

    canvas->Find("Hidden")->SetActive(true);
    // Showing the child adds its default height of 100 and one more spacing of 10: 770 - 110.
    EXPECT_EQ(Edges("Column").y, 660);
}

// Each change lays out, within the frame, all that it moves: what a frame leaves is what laying out the whole canvas
// again gives. The cases run in turn on one tree.
TEST_F(Layout, AFrameLaysOutAllThatAChangeMoves) {
    Show(R"({"name": "Column", "UiRect": {"anchor": "top-stretch"}, "ColumnLayout": {"fit": true}, "children": [
              {"name": "Label", "UiRect": {"anchor": "top", "size": [300, 10]},
               "Text": {"text": "one", "wrap": true, "grow": "Height"}},
              {"name": "Box", "UiRect": {"size": [200, 100]}},
              {"name": "Hidden", "active": false, "UiRect": {"size": [200, 100]}},
              {"name": "Last", "UiRect": {"size": [200, 100]}}]},
            {"name": "Panel", "UiRect": {"anchor": "bottom-left", "size": [400, 400]}, "children": [
              {"name": "Corner", "UiRect": {"anchor": "top-right", "size": [50, 50]}},
              {"name": "Row", "UiRect": {"anchor": "bottom-stretch", "size": 100}, "RowLayout": {},
               "children": [{"name": "Cell", "UiRect": {"size": [100, 100]}}]}]},
            {"name": "Badge", "UiRect": {"anchor": "right", "size": [100, 100]}})");
    const auto allEdges = [&] {
        std::map<std::string, Vec4> edges;
        canvas->Visit(Search::Active, [&](GameObject& object) {
            const Rect area = UiRect::WorldAreaOf(object);
            edges[object.Path()] = Vec4(area.min, area.max);
        });
        return edges;
    };
    // `moved` names an object that the change must shift. The order matters, since later cases
    // build on earlier ones: Hidden joins Row in the fourth, which gives the spacing case two
    // children to space apart.
    const struct {
        const char* change;
        std::function<void()> make;
        const char* moved;
    } cases[] = {
        {"a growing label's text", [&] { Get<Text>("Label").SetText("one two three four five six seven"); }, "Last"},
        {"a child activated", [&] { canvas->Find("Hidden")->SetActive(true); }, "Last"},
        {"a child deactivated", [&] { canvas->Find("Box")->SetActive(false); }, "Last"},
        {"a child moved to another group", [&] { canvas->Find("Hidden")->SetParent(canvas->Find("Row")); }, "Cell"},
        {"a parent resized",
         [&] {
             Get<UiRect>("Panel").SetSize({600, 300});
         },
         "Corner"},
        {"a size written as a clip writes it",
         [&] {
             *Get<UiRect>("Panel").FindField<Vec2>("size") = {500, 500};
         },
         "Row"},
        {"a group's spacing written",
         [&] {
             *Get<RowLayout>("Row").FindField<Vec2>("spacing") = {50, 0};
         },
         "Cell"},
        {"a child being destroyed", [&] { canvas->Find("Last")->Destroy(); }, "Column"},
        {"the window's aspect",
         [&] {
             Device::Current().screenSize = {720, 960};
         },
         "Badge"},
    };
    for (const auto& [change, make, moved] : cases) {
        SCOPED_TRACE(change);
        const Vec4 before = Edges(moved);
        make();
        StepFrames();
        // Without this a change that had no effect would pass, as both layouts below would agree
        // on the old state.
        EXPECT_NE(Edges(moved), before);
        // Has to be taken before `LayOut`, which overwrites whatever the frame left.
        const auto laidOut = allEdges();
        canvas->GetComponent<UiRect>()->LayOut();
        EXPECT_EQ(laidOut, allEdges());
    }
}

// A moved object keeps its offset from its anchor, as a later change of its frame finds it.
TEST_F(Layout, AMovedObjectFollowsItsAnchorLater) {
    Show(R"({"name": "Badge", "UiRect": {"anchor": "right", "size": [100, 100]}})");
    GameObject& badge = *canvas->Find("Badge");
    badge.SetPosition(badge.Position() - Vec3(100, 0, 0));
    // Lets the move settle first, so that the new screen size is a separate, later change. The
    // right edge then stands 100 short of its anchor: 1440 - 100 = 1340.
    StepFrames(2);
    Device::Current().screenSize = {720, 960};
    StepFrames();
    EXPECT_EQ(Edges("Badge").z, 1340);
}

TEST_F(Layout, TextWrapsShrinksAndGrows) {
    Show(R"({"name": "Wrapped", "UiRect": {"size": [300, 10]},
             "Text": {"text": "the quick brown fox jumps over", "wrap": true, "grow": "Height"}},
            {"name": "Tight", "UiRect": {"size": [200, 80]}, "Text": {"text": "Unbreakable", "size": 60, "wrap": true}})");
    const TextLayout& wrapped = Get<Text>("Wrapped").Layout();
    EXPECT_EQ(wrapped.fontSize, 48);
    EXPECT_GE(wrapped.lineCount, 3);
    EXPECT_LE(wrapped.extent.x, 301);
    // The rectangle was given a height of 10, so it must have grown to hold the lines.
    EXPECT_GT(Get<UiRect>("Wrapped").Size().y, wrapped.extent.y);

    Text& tight = Get<Text>("Tight");
    EXPECT_EQ(tight.Layout().lineCount, 1) << "a word shrinks rather than splits";
    EXPECT_NEAR(tight.Layout().extent.x, 190, 11);
    // Stores the shrunken size as the font size. The shorter text gets 60 back afterwards, so the
    // size first asked for is still the upper limit.
    tight.FitFontSize();
    EXPECT_LT(tight.FontSize(), 60);
    tight.SetText("Go");
    tight.FitFontSize();
    EXPECT_EQ(tight.FontSize(), 60);
}

TEST_F(Layout, MarkupColoursTextAndLeavesTheRestAlone) {
    const TextLayout layout =
        TextLayout::Of("a<#ff0000>b<color=#00FF00>c</color>d", {.size = 40, .minSize = 40, .markup = true});
    ASSERT_EQ(layout.letters.size(), 4u);
    EXPECT_EQ(layout.letters[0].color, std::nullopt);
    EXPECT_EQ(layout.letters[2].color, (Color{0, 1, 0}));
    // Closing the inner colour returns to the one around it, red, and not to no colour at all.
    EXPECT_EQ(layout.letters[3].color, (Color{1, 0, 0}));

    // Only complete colour tags count as markup; anything else in angle brackets has to come
    // through letter for letter.
    for (const char* literal : {"1 < 2 > 0", "<b>", "<#xyz>", "<", "∞ Жук 🙂"})
        EXPECT_EQ(WithoutMarkup(literal), literal);
    // The first two bytes begin a three-byte character that is cut short: together they become one
    // replacement mark, and the "!" after them is kept.
    EXPECT_EQ(WithoutMarkup("\xe2\x88!\xff"), "\uFFFD!\uFFFD");
}

} // namespace
} // namespace vx
