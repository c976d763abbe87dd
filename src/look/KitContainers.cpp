/*
 * Builds each container as a node with one layout component. Container, GridOf and Scrolling go
 * through LaidOut, so all of them start with the same gap until a caller sets another. Backed lays
 * a column on a sprite and marks it with a Surface, from which the lettering inside takes its
 * look; Bubble is built on it.
 */
#include "engine/ui/ScrollView.h"
#include "look/Kit.h"
#include "look/Surface.h"

namespace yumbo::look {
namespace {

constexpr float kLeastListHeight = 300;
constexpr float kWidestBubble = 860;

// The arguments are captured by value because the node is built later, when this call's parameters
// are gone.
template <class LayoutType, class... Args>
Element LaidOut(std::string name, Args... args) {
    return Element(std::move(name), [=](Node& node) { node.Add<LayoutType>(args...).SetGap(kGap); });
}

}  // namespace

Element Container(Arrangement arrangement) {
    switch (arrangement) {
        case Arrangement::Row: return LaidOut<ui::RowLayout>("Row").FillWidth();
        case Arrangement::Column: return LaidOut<ui::ColumnLayout>("Column").FillWidth();
        case Arrangement::Stack: break;
    }
    return LaidOut<ui::StackLayout>("Stack");
}

Element GridOf(int columns) { return LaidOut<ui::GridLayout>("Grid", columns).FillWidth(); }

// Lettering reads the Surface once, as it is built, so changing the Surface afterwards does not
// recolour what already stands on it.
Element Backed(std::string sprite, Shade shade, Insets padding) {
    return Column().Named("Panel").Background(std::move(sprite)).Pad(padding).SetUp([=](Node& node) {
        node.Add<Surface>(Lettering{.onLight = shade == Shade::Light});
    });
}

Element Spacer() { return Element("Spacer").Grow(); }
Element Space(float size) { return Element("Space").Size(size); }

Element Bubble(Vec2 tail, const Element& content) {
    // The tail covers the bubble's outline, which at the bottom is further in because of the shadow.
    const Vec2 outwards = Normalized(tail - Middle);
    // A tail at Right moves out by (9, 0), one at Bottom by (0, -1).
    const float reach = outwards.y < 0 ? 1 : 9;
    return Backed("ui/bubble", Shade::Light, {36, 26, 36, 34})
        .Named("Bubble")
        .Hug()
        .MaxWidth(kWidestBubble)
        .Add(content,
             Picture("ui/bubble_tail").Named("Tail").On(tail, outwards * reach).Rotated(AngleOf(outwards) + 90));
}

Element Scrolling(Arrangement arrangement, const Element& content) {
    // Anything but a Row scrolls vertically, Stack included.
    const bool vertical = arrangement != Arrangement::Row;
    const Element view =
        LaidOut<ui::ScrollView>("List", vertical ? ui::Axis::Vertical : ui::Axis::Horizontal).FillWidth();
    if (!vertical) return view.Add(content.Named("Content"));
    // A list given a height keeps it; any other takes the room that is left.
    return view.FillHeight()
        .MinSize(0, kLeastListHeight)
        .Add(content.Named("Content").VAlign(Start))
        .Do([](Node& node) {
            // Checked as the node is built, because a caller chains Height or Grow on after
            // Scrolling has returned. A Grow that is already set is kept as well.
            ui::Sizing& sizing = ui::RectOf(node).EditSizing();
            if (!sizing.height && sizing.grow == 0) sizing.grow = 1;
        });
}

}  // namespace yumbo::look
