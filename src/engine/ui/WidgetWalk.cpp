/*
 * Walks a layer's nodes depth first, calling Enter before a node's children and Leave after them.
 * The transform, the clip window and whether anything above clips are passed down as arguments, so
 * what one branch changes does not reach its siblings.
 */
#include "engine/ui/WidgetWalk.h"

#include "engine/core/Device.h"
#include "engine/ui/Graphic.h"

namespace yumbo::ui {
namespace {

// How far, in its own units, a widget's children may stick out and still be drawn when it is itself out of sight.
constexpr float kOverhang = 160;

// Leaves the center in place: about 100 with a scale of 0.5 the offset is 50, so 120 goes to 110.
Affine ScaleAbout(Vec2 center, Vec2 scale) { return Affine::From(center - center * scale, 0, scale); }

bool StartsLayer(const Node& node) {
    const auto* layer = node.Get<CanvasLayer>();
    return layer && layer->IsEnabled();
}

}  // namespace

Rect WidgetWalk::Stop::VisibleBounds() const {
    return rect ? BoundsOf(rect->PlacedRect(), toScreen).Intersection(window) : Rect{};
}

void WidgetWalk::Walk(const CanvasLayer& layer, const Affine& worldToScreen) {
    Visit(layer.GetNode(), worldToScreen, {{0, 0}, Device::ScreenSize()}, false);
}

void WidgetWalk::Visit(Node& node, Affine worldToScreen, const Rect& window, bool clipped) {
    const Affine& world = node.WorldTransform();
    if (world.Determinant() == 0) return;
    auto* rect = node.Get<RectTransform>();
    if (rect && rect->Squash() != Vec2{1, 1} && SeesSquash()) {
        // Goes into worldToScreen, which the children are given too, so they are squashed about
        // the same center.
        worldToScreen = worldToScreen * ScaleAbout(world.Apply(rect->PlacedRect().Center()), rect->Squash());
    }
    const Stop stop{node, rect, worldToScreen, worldToScreen * world, window};
    if (clipped && rect) {
        const auto* graphic = node.Get<Graphic>();
        // A negative inset grows the rectangle, so one 100 wide is tested as 420. Failing the test
        // skips the whole subtree.
        const Rect reach = Insets::All(-kOverhang).Shrink(graphic ? graphic->DrawnBounds() : rect->PlacedRect());
        if (!BoundsOf(reach, stop.toScreen).Overlaps(window)) return;
    }

    if (!Enter(stop)) return;
    const Rect inner = stop.Clips() ? stop.VisibleBounds() : window;
    for (Node* child : node.Children()) {
        if (child->ActiveInHierarchy() && !StartsLayer(*child)) {
            Visit(*child, worldToScreen, inner, clipped || stop.Clips());
        }
    }
    Leave(stop);
}

}  // namespace yumbo::ui
