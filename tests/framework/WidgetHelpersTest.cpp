/*
 * Exercises small interface helpers on a real canvas: centring a scroll view on a point or an
 * item, fitting a background to its label, and telling taps from drags. The tests step frames by
 * hand, so that easing, layout and input advance by known amounts. Expected scroll positions
 * follow from a window 400 high over content of a chosen height.
 */
#include "engine/core/Input.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Collider.h"
#include "engine/ui/Label.h"
#include "framework/input/FInputSystem.h"
#include "framework/input/IInteractable.h"
#include "framework/screens/ScrollViewHelper.h"
#include "framework/screens/TextBackFitter.h"
#include "support/ScreensTest.h"

namespace yumbo {
namespace {

struct Bell : Component, IInteractable {
    void OnInteract() override { ++rings; }
    int rings = 0;
};

class WidgetHelpersTest : public ScreensTest {
protected:
    // A window 400 high.
    ui::ScrollView& MakeList(float contentHeight) {
        Node& node = mainCanvas.GetNode().AddChild("List");
        ui::RectOf(node).SetSize({400, 400});
        auto& list = node.Add<ui::ScrollView>();
        list.Content().SetHeight(contentHeight);
        return list;
    }
};

TEST_F(WidgetHelpersTest, FocusingCentresAPointAsFarAsTheContentAllows) {
    ui::ScrollView& list = MakeList(1400);
    // Content of 1400 in a window of 400 leaves 1000 to scroll, and centring puts the point 200
    // into the window. So 450 gives (450 - 200) / 1000 = 0.25, while 100 and 1300 would give -0.1
    // and 1.1 and are held at the ends.
    for (auto [y, position] : {std::pair{100, 0.0f}, {450, 0.25f}, {1300, 1.0f}}) {
        EXPECT_FLOAT_EQ(ScrollViewHelper::CalculateFocusedScrollPosition(list, {0, y}).y, position) << y;
    }
    ui::ScrollView& shortList = MakeList(100);
    // Content shorter than the window has nothing to scroll, so the current position is returned
    // instead of a division by a negative range.
    EXPECT_EQ(ScrollViewHelper::CalculateFocusedScrollPosition(shortList, {0, 50}), shortList.NormalizedPosition());
}

TEST_F(WidgetHelpersTest, AnEasedFocusReachesItsItemInRealTime) {
    ui::ScrollView& list = MakeList(1400);
    ui::RectTransform& item = ui::RectOf(list.Content().GetNode().AddChild("Item"));
    item.EditSizing().floating = true;
    item.SetSize({50, 50});
    item.SetAnchor({0.5f, 0.25f});

    // With game time stopped, the scroll can only finish if it runs on real time.
    Time::SetScale(0);
    const Task<> scroll = ScrollViewHelper::FocusOnItemCoroutine(list, item, 2);
    RunFrames(15);
    // The item's centre is at 0.25 * 1400 = 350, so the target is (350 - 200) / 1000 = 0.15,
    // starting from 1. Three quarters of the way are done by frame 15, as the move slows towards
    // its end.
    EXPECT_NEAR(list.VerticalNormalizedPosition(), Mix(1, 0.15f, 0.75f), 0.01);
    RunFrames(17);
    EXPECT_TRUE(scroll.IsDone());
    EXPECT_NEAR(item.WorldCenter().y, list.Viewport().WorldCenter().y, 0.001);
}

TEST_F(WidgetHelpersTest, ABackgroundIsFittedToItsTextOnce) {
    Node& background = mainCanvas.GetNode().AddChild("Background");
    auto& label = background.AddChild("Text").Add<ui::Label>(TextStyle{}, "Hello");
    label.GetNode().Add<RichTextBackFitter>();
    // Taken before the text changes: the background must keep the width of the first text,
    // although frames run after the longer one is set.
    const Vec2 size = label.PreferredSize();
    RunFrames();
    label.SetText("Hello, everybody");
    RunFrames();
    EXPECT_NEAR(ui::RectOf(background).Size().x, size.x, 0.01);
}

TEST_F(WidgetHelpersTest, ATouchIsATapUnlessItMovesMoreThanFourPixelsInAFrame) {
    const auto& camera = Node::Create("Camera").Add<Camera>();
    Node& node = Node::Create("Bell");
    // Layer 2 is bit 0b100, which the mask 0b011 at the end leaves out.
    node.Add<Collider>().SetLayer(2);
    const auto& bell = node.Add<Bell>();
    FInputSystem<ETypeEvent> input;

    using enum RawInput::Type;
    // The bell keeps its count over both rounds: a move of 5 adds nothing, then a move of 4 rings
    // it once.
    for (auto [movement, rings] : {std::pair{5, 0}, {4, 1}}) {
        for (auto [type, x] : {std::pair{PointerDown, 0}, {PointerMove, movement}, {PointerUp, movement}}) {
            Input::Push({.type = type, .position = {540 + x, 960}});
            RunFrames();
            // The velocity runs against the finger and lasts for the frame of the move only. The
            // press of the second round, away from where the first ended, must not count as
            // movement.
            EXPECT_EQ(input.GetInputVelocity().x, type == PointerMove ? -movement : 0);
            input.CastRay2DByInteractTouch(camera, Collider::kAllLayers);
        }
        EXPECT_EQ(bell.rings, rings) << movement;
    }
    input.CastRay({540, 960}, camera, 0b011);
    EXPECT_EQ(bell.rings, 1) << "Its layer is masked out";
}

}  // namespace
}  // namespace yumbo
