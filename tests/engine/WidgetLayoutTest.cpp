/*
 * Builds small node trees under a shared canvas and checks where widgets land, how large they
 * become and how much of an image is drawn. Positions are compared as node centres in screen
 * pixels counted down from the top left, while anchors and shifts count y upwards. The expected
 * numbers rest on a 1080 by 1920 canvas with its middle at (540, 960), and on the gap of 20 that
 * Group gives its layouts. Drawing tests build a frame and measure its vertices.
 */
#include "engine/gfx/Camera.h"
#include "engine/gfx/FrameBuilder.h"
#include "engine/gfx/SpriteCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "support/WidgetTest.h"

namespace yumbo::ui {
namespace {

// The node expression is expanded three times, so it must have no side effects. The tenth of a
// pixel absorbs float rounding.
#define EXPECT_AT(node, x, y) \
    EXPECT_LT(Distance(PointOf(node), {x, y}), 0.1f) << PointOf(node)[0] << ", " << PointOf(node)[1]

class WidgetLayoutTest : public WidgetTest {
protected:
    static Node& Box(Node& parent, Vec2 size) {
        Node& node = parent.AddChild("Box");
        RectOf(node).SetSize(size);
        return node;
    }

    // The arguments go to the layout's constructor, like the grid's 3 columns. The group hangs on
    // the canvas with no anchor set, so it is centred at (540, 960) unless a test moves it.
    template <class LayoutType, class... Args>
    Node& Group(Args... args) {
        Node& node = canvas->GetNode().AddChild("Group");
        node.Add<LayoutType>(args...).SetGap(20);
        return node;
    }
};

TEST_F(WidgetLayoutTest, WidgetsKeepTheirPlaceOnTheScreenWhateverTheCameraAndWindow) {
    Node& corner = Box(canvas->GetNode(), {100, 100});
    RectOf(corner).SetAnchor({1, 1});
    RectOf(corner).SetAnchoredPosition({-100, -200});
    EXPECT_AT(corner, 980, 200);

    auto& camera = Node::Create("Camera").Add<Camera>();
    camera.SetOrthographicSize(9.6f);
    camera.GetNode().SetPosition({3, 1});
    RunFrames();
    // With 9.6 units for half of 1920 pixels, a unit is 100 pixels. The box lies 440 pixels right
    // of the middle and 760 above it, hence 4.4 and 7.6 on top of the camera's position.
    EXPECT_LT(Distance(corner.Position(), {3 + 4.4f, 1 + 7.6f}), 0.001f);

    world->SetScreenSize({540, 1200});
    RunFrames();
    // The canvas still matches the width, so everything is halved: 540 - 50 = 490 and 200 / 2 =
    // 100.
    EXPECT_AT(corner, 490, 100);
    canvas->SetMatchWidthOrHeight(1);
    // Matching the height, the scale is 1200 / 1920 = 0.625 and the width 540 / 0.625 = 864.
    EXPECT_NEAR(canvas->Size().x, 864, 0.01f);
}

TEST_F(WidgetLayoutTest, RowSharesOutSpareRoomClosesGapsAndMirrors) {
    Node& row = Group<RowLayout>();
    RectOf(row).SetWidth(1080);
    Node& first = Box(row, {100, 50});
    Node& second = Box(row, {200, 80});
    Node& rest = row.AddChild("Rest");
    RectOf(rest).EditSizing().grow = 1;
    // The one growing child gets 1080 - 100 - 200 - 2 * 20 = 740.
    EXPECT_EQ(RectOf(rest).Size().x, 740);
    EXPECT_EQ(RectOf(row).Size().y, 80);
    EXPECT_AT(second, 220, 960);

    // A hidden child gives up its gap along with its width, so the second box starts at the row's
    // edge.
    first.SetActive(false);
    EXPECT_AT(second, 100, 960);
    SetRightToLeft(true);
    EXPECT_AT(second, 980, 960);
}

TEST_F(WidgetLayoutTest, RightToLeftAnchorsShiftsFillsAndListsChangeSidesButWhatKeepsItsDirectionDoesNot) {
    Node& corner = Box(canvas->GetNode(), {100, 100});
    RectOf(corner).SetAnchor({0, 1});
    RectOf(corner).SetAttachment({0, 1});
    RectOf(corner).SetShift({30, -30});
    Node& margined = canvas->GetNode().AddChild("Margined");
    RectOf(margined).Stretch({.left = 200});
    auto& fill = Box(canvas->GetNode(), {200, 100}).Add<Image>(Color::White());
    fill.SetFillAmount(0.25f);
    Node& kept = Group<RowLayout>();
    // The row spans 380 to 700 (100 + 20 + 200). The inner row takes over the kept direction
    // without asking for it itself.
    RectOf(kept).SetKeepsDirection(true);
    Node& keptFirst = Box(kept, {100, 100});
    Node& inner = kept.AddChild("Inner");
    inner.Add<RowLayout>();
    Node& innerFirst = Box(inner, {100, 100});
    Box(inner, {100, 100});
    auto& list = canvas->GetNode().AddChild("List").Add<ScrollView>(Axis::Horizontal);
    RectOf(list.GetNode()).SetSize({500, 100});
    Node& content = list.GetNode().AddChild("Content");
    content.Add<RowLayout>();
    Node& firstItem = Box(content, {300, 100});
    Box(content, {300, 100});

    const auto drawnLeft = [] {
        FrameBuilder frame;
        const DrawList& list = frame.Build();
        float left = kUnlimited;
        for (const auto& vertex : list.Vertices()) left = std::min(left, vertex.position.x);
        return left;
    };
    // The same tree is switched over in the second pass, so widgets that are already placed must
    // be laid out again.
    for (const bool rightToLeft : {false, true}) {
        SetRightToLeft(rightToLeft);
        const auto across = [rightToLeft](float x) { return rightToLeft ? 1080 - x : x; };
        EXPECT_AT(corner, across(80), 80);
        EXPECT_AT(margined, across(640), 960);
        EXPECT_AT(keptFirst, 430, 960);
        EXPECT_AT(innerFirst, 550, 960);
        // The list spans 290 to 790 and its first item is 300 wide: 290 + 150 = 440, or 790 - 150
        // = 640 from the other side.
        EXPECT_AT(firstItem, across(440), 960);

        // The others are hidden so that the leftmost vertex belongs to the image.
        for (Node* other : std::vector<Node*>{&corner, &margined, &kept, &list.GetNode()}) other->SetActive(false);
        // The filled quarter of the image, which spans 440 to 640, lies at the side where reading begins.
        EXPECT_NEAR(drawnLeft(), rightToLeft ? 590 : 440, 0.5f);
        for (Node* other : std::vector<Node*>{&corner, &margined, &kept, &list.GetNode()}) other->SetActive(true);
    }
}

TEST_F(WidgetLayoutTest, InATightRowTheLongestTextGivesWayAndWrapsIntoAHigherRow) {
    Node& row = Group<RowLayout>();
    RectOf(row).SetWidth(600);
    Node& fixed = Box(row, {200, 10});
    auto& figure = row.AddChild("Figure").Add<Label>(TextStyle{}, "12");
    auto& story = row.AddChild("Story").Add<Label>(TextStyle{}, "Hi");
    const float oneLine = RectOf(row).Size().y;

    story.SetText("Far more words than fit on one line");
    EXPECT_GT(RectOf(row).Size().y, 2 * oneLine);
    EXPECT_EQ(RectOf(fixed).Size().x, 200);
    // Both labels share 600 - 200 - 2 * 20 = 360. The short one keeps its preferred width and the
    // long one wraps into the rest.
    EXPECT_NEAR(figure.GetRect().Size().x, figure.PreferredSize().x, 1);
    EXPECT_FALSE(story.Typeset().Overflows());
}

TEST_F(WidgetLayoutTest, GridCentresItsShortLastRow) {
    Node& grid = Group<GridLayout>(3);
    for (int i = 0; i < 4; ++i) Box(grid, {100, 100});
    // Three columns take 3 * 100 + 2 * 20 = 340, from 370 to 710. The fourth box is alone in its
    // row and sits at 540, not under the first at 420.
    EXPECT_EQ(RectOf(grid).Size(), Vec2(340, 220));
    EXPECT_AT(grid.Child(0), 420, 900);
    EXPECT_AT(grid.Child(3), 540, 1020);
}

TEST_F(WidgetLayoutTest, AMovedWidgetStaysMovedUntilItsPlaceChanges) {
    Node& column = Group<ColumnLayout>();
    Node& moved = Box(column, {100, 100});
    Node& other = Box(column, {50, 100});
    RunFrames();
    moved.SetLocalPosition({300, 0});

    // The column stays 100 wide and 220 high, so the layout's place for the moved box is unchanged
    // and the shift survives.
    RectOf(other).SetWidth(80);
    EXPECT_AT(moved, 840, 960);
    // Alone, the box belongs at 960 instead of 900. That change of place makes the layout take it
    // back.
    Destroy(other);
    RunFrames();
    EXPECT_AT(moved, 540, 960);
}

TEST_F(WidgetLayoutTest, AWidgetLiftedOutOfALayoutStaysPutAndFindsItsWayBack) {
    Node& column = Group<ColumnLayout>();
    RectOf(column).SetAnchor({0.25f, 0.75f});
    Node& lifted = Box(column, {100, 100});
    EXPECT_AT(lifted, 270, 480);

    lifted.SetParent(&canvas->GetNode());
    EXPECT_AT(lifted, 270, 480);
    // Moved away first, so that its return must come from the column and not from a position kept
    // across SetParent.
    lifted.SetLocalPosition({0, 0});
    lifted.SetParent(&column);
    EXPECT_AT(lifted, 270, 480);
}

TEST_F(WidgetLayoutTest, AFilledImageCoversThatShareOfItsRectangle) {
    auto& image = Box(canvas->GetNode(), {200, 100}).Add<Image>(Color::White());
    const auto drawnArea = [] {
        FrameBuilder frame;
        const DrawList& list = frame.Build();
        float area = 0;
        for (size_t i = 0; i < list.Indices().size(); i += 3) {
            const auto corner = [&](size_t k) { return list.Vertices()[list.Indices()[i + k]].position; };
            // Half the determinant is the triangle's area; the absolute value makes the winding
            // irrelevant.
            area += std::abs(Affine{corner(1) - corner(0), corner(2) - corner(0)}.Determinant()) / 2;
        }
        return area;
    };
    for (const auto fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
        for (const float amount : {0.0f, 0.375f, 0.75f, 1.0f}) {
            image.SetFill(fill);
            image.SetFillAmount(amount);
            EXPECT_NEAR(drawnArea(), 20000 * amount, 5) << static_cast<int>(fill);
        }
    }
}

TEST_F(WidgetLayoutTest, ACoverCutsNoMoreThanItsShareOffThePicturesTopAndTheRestOffItsFoot) {
    const SpriteInfo tall{.name = "tall", .size = {100, 200}};
    auto& image = Box(canvas->GetNode(), {100, 200}).Add<Image>(Sprite(tall));
    image.SetFit(Image::Fit::Cover);
    image.SetMostCutOffTop(0.1f);
    struct Case {
        Vec2 area;
        float offTop;
        float offFoot;
    };
    // At 100 by 150, 50 of 200 are cut: the top gives its limit of 0.1 and the foot the remaining
    // 0.15. At 100 by 190 the cut of 0.05 is under the limit, so the foot loses nothing.
    for (const auto& [area, offTop, offFoot] : {Case{{100, 200}, 0, 0},
                                                {{100, 190}, 0.05f, 0},
                                                {{100, 150}, 0.1f, 0.15f},
                                                // Scaled up to cover the width, a third of its height is cut.
                                                {{150, 200}, 0.1f, 1 / 3.f - 0.1f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", area.x, area.y));
        RectOf(image.GetNode()).SetSize(area);
        FrameBuilder frame;
        const DrawList& list = frame.Build();
        ASSERT_FALSE(list.Vertices().empty());
        // The picture's top is at v = 0 and its foot at v = 1.
        float top = 1, foot = 0;
        for (const DrawList::Vertex& vertex : list.Vertices()) {
            top = std::min(top, vertex.uv.y);
            foot = std::max(foot, vertex.uv.y);
        }
        EXPECT_NEAR(top, offTop, 0.002f);
        EXPECT_NEAR(1 - foot, offFoot, 0.002f);
    }
}

}  // namespace
}  // namespace yumbo::ui
