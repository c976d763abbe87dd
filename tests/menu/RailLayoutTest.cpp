/*
 * Lays out rails of square buttons at either side of the canvas and compares the buttons' world
 * rectangles with figures worked out from height, gap and count. Rail builds a rail next to a
 * frame of the same size and runs frames so that the layout takes place; Room, Unit and ButtonRect
 * then measure the result. Clear comes between two rails, since Rail overwrites the references to
 * the nodes.
 */
#include "menu/home/RailLayout.h"
#include "support/WidgetTest.h"

namespace yumbo {
namespace {

constexpr float kColumn = 230;
constexpr float kButton = 190;
constexpr float kGap = 48;
constexpr float kRailWidth = kColumn * RailLayout::kMostColumns;

class RailLayoutTest : public WidgetTest {
protected:
    // A rail against one side of the canvas, with an empty twin that marks the room it was given.
    RailLayout& Rail(float edge, float height, int count) {
        // The rail scales its own node, so its rectangle no longer tells what room it had; the
        // frame keeps that.
        _frame = canvas->GetNode().AddChild("Frame");
        Node& node = canvas->GetNode().AddChild("Rail");
        _rail = node;
        for (Node* hang : {&*_frame, &node}) {
            ui::RectTransform& rect = ui::RectOf(*hang);
            // Edge 0 is the left side and 1 the right. The same value for anchor and attachment
            // lays the rail's own edge on that of the canvas, centred in height.
            rect.SetAnchor({edge, 0.5f});
            rect.SetAttachment({edge, 0.5f});
            rect.SetSize({kRailWidth, height});
        }
        auto& rail = node.Add<RailLayout>(edge, kColumn);
        rail.SetGap(kGap);
        _buttons.clear();
        for (int i = 0; i < count; ++i) {
            Node& button = node.AddChild("Button" + std::to_string(i));
            ui::RectOf(button).SetSize({kButton, kButton});
            _buttons.push_back(button);
        }
        RunFrames();
        return rail;
    }

    void Clear() {
        Destroy(*_frame);
        Destroy(*_rail);
        RunFrames();
    }

    Rect Room() const { return ui::RectOf(*_frame).WorldRect(); }
    Rect ButtonRect(int i) const { return ui::RectOf(*_buttons[static_cast<size_t>(i)]).WorldRect(); }
    // World units to the reference unit, at the rail's scale.
    float Unit() const { return Room().Width() / kRailWidth; }

    std::vector<Ref<Node>> _buttons;

private:
    Ref<Node> _frame;
    Ref<Node> _rail;
};

struct Case {
    float edge;
    float height;
    int count;
    int columns;
    float scale;
};

TEST_F(RailLayoutTest, ButtonsRunDownFromTheEdgeInAsFewColumnsAsKeepThemLarge) {
    // Five buttons take 5 * 190 + 4 * 48 = 1142 in one column, and 3 * 190 + 2 * 48 = 666 in two.
    for (const Case c : {Case{0, 1400, 5, 1, 1},
                         {1, 1400, 5, 1, 1},
                         // Five buttons in one column would take 1142: a little smaller still reads.
                         {0, 1000, 5, 1, 1000 / 1142.f},
                         // In one column they would shrink to less than half, in two to 0.8.
                         {0, 520, 5, 2, 520 / 666.f},
                         {1, 520, 5, 2, 520 / 666.f},
                         // Two columns cannot save them, so they shrink as little as they can.
                         {0, 200, 5, 2, 200 / 666.f},
                         {0, 95, 1, 1, 0.5f}}) {
        SCOPED_TRACE(fmt::format("edge {}, height {}, {} buttons", c.edge, c.height, c.count));
        RailLayout& rail = Rail(c.edge, c.height, c.count);
        EXPECT_EQ(rail.Columns(), c.columns);
        EXPECT_NEAR(rail.GetNode().LocalScale().x, c.scale, 0.001f);

        const Rect room = Room();
        const float inward = c.edge == 0 ? 1 : -1;
        const float edge = c.edge == 0 ? room.min.x : room.max.x;
        const Rect first = ButtonRect(0);
        EXPECT_NEAR(first.max.y, room.max.y, 0.01f) << "the first sits at the top";
        EXPECT_NEAR((first.Center().x - edge) * inward, kColumn / 2 * c.scale * Unit(), 0.01f) << "against the edge";

        // Rounded up: five buttons in two columns give (5 + 2 - 1) / 2 = 3 rows. Columns are
        // filled one after the other, so an index that is a multiple of the rows begins a column,
        // here button 3.
        const int rows = (c.count + c.columns - 1) / c.columns;
        for (int i = 0; i < c.count; ++i) {
            const Rect rect = ButtonRect(i);
            EXPECT_TRUE(room.Contains(rect.min) && room.Contains(rect.max - Vec2{0.001f, 0.001f})) << i;
            EXPECT_NEAR(rect.Height(), kButton * c.scale * Unit(), 0.01f) << i;
            if (i % rows != 0) {
                const Rect above = ButtonRect(i - 1);
                EXPECT_NEAR(above.min.y - rect.max.y, kGap * c.scale * Unit(), 0.01f) << i << " keeps the gap";
                EXPECT_NEAR(above.Center().x, rect.Center().x, 0.01f) << i;
            } else if (i > 0) {
                EXPECT_NEAR((rect.Center().x - ButtonRect(i - rows).Center().x) * inward, kColumn * c.scale * Unit(),
                            0.01f)
                    << i << " begins the next column inwards";
                EXPECT_NEAR(rect.max.y, room.max.y, 0.01f) << i;
            }
        }
        Clear();
    }
}

TEST_F(RailLayoutTest, AHiddenButtonLeavesNoHoleAndAnEmptyRailNoScale) {
    RailLayout& rail = Rail(0, 300, 4);
    const float scale = rail.GetNode().LocalScale().x;
    // Four buttons need 4 * 190 + 3 * 48 = 904 in one column, which would shrink them to 0.33; two
    // rows need 428 and give 0.70.
    EXPECT_NEAR(scale, 300 / 428.f, 0.001f);
    EXPECT_NEAR(ButtonRect(1).max.y, ButtonRect(0).min.y - kGap * scale * Unit(), 0.01f);
    _buttons[1]->SetActive(false);
    RunFrames();
    // Three buttons in two columns still make two rows, so the scale stays the same and button 2
    // takes the place of button 1.
    EXPECT_NEAR(ButtonRect(2).max.y, ButtonRect(0).min.y - kGap * scale * Unit(), 0.01f);

    for (Ref<Node>& button : _buttons) button->SetActive(false);
    RunFrames();
    // With no button shown there is no height to divide by, and the scale must go back to exactly
    // 1.
    EXPECT_EQ(rail.GetNode().LocalScale().x, 1);
}

}  // namespace
}  // namespace yumbo
