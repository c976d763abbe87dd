/*
 * Builds a rail of five buttons at a given height and checks where HomeRail puts them and how far
 * it shrinks them.
 */
#include "engine/ui/Inspect.h"
#include "look/Kit.h"
#include "menu/home/HomeRail.h"
#include "support/WidgetTest.h"

namespace yumbo {
namespace {

class HomeRailTest : public WidgetTest {
protected:
    // Five buttons of 190 along the left edge of a rail of this height.
    std::vector<Ref<Node>> RailOf(float height) {
        std::vector<Ref<Node>> buttons;
        std::vector<look::Element> widgets;
        for (int i = 0; i < 5; ++i) widgets.push_back(look::Space(190).Named(fmt::format("W{}", i)).Into(buttons));
        look::Screen(canvas->GetNode().AddChild("S").Add<Component>(),
                     look::Element("Rail", [](Node& node) { node.Add<HomeRail>(0).SetGap(10); })
                         .Size(230, height)
                         .At(look::TopLeft)
                         .Add(widgets));
        return buttons;
    }
};

TEST_F(HomeRailTest, OneColumnWhileItFitsAndASecondInwardsOnceItWouldShrinkFar) {
    // One column takes 5 * 190 + 4 * 10 = 990, which just fits into 1000.
    const auto tall = RailOf(1000);
    EXPECT_NEAR(PointOf(*tall[0]).x, PointOf(*tall[4]).x, 1);
    EXPECT_GT(PointOf(*tall[4]).y, PointOf(*tall[3]).y);

    canvas->GetNode().Find("S")->SetActive(false);
    // A single column would have to shrink to 500 / 990, about 0.51. Two columns hold three and
    // two buttons, so W3 begins the second one at the height of W0.
    const auto low = RailOf(500);
    EXPECT_NEAR(PointOf(*low[0]).x, PointOf(*low[2]).x, 1);
    EXPECT_GT(PointOf(*low[3]).x, PointOf(*low[0]).x + 100);
    EXPECT_NEAR(PointOf(*low[3]).y, PointOf(*low[0]).y, 1);
    // Three rows of 190 and two gaps, in 500.
    EXPECT_NEAR(low[0]->Parent()->LocalScale().x, 500.0f / 590, 0.01f);
}

}  // namespace
}  // namespace yumbo
