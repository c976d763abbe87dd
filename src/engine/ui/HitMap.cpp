/*
 * Collects the areas that catch the pointer once, in the constructor, and answers every query from
 * that list. Enter appends an area as the walk meets its widget, so later ones lie on top and the
 * search runs from the end. A widget in front of the world wins over a collider, and a collider
 * over a widget behind the world.
 */
#include "engine/ui/HitMap.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Collider.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetSystem.h"

namespace yumbo::ui {
namespace {

// In reference units. A smaller control still catches the pointer over this much, around its centre.
constexpr float kLeastTouchSize = 110;

bool Blocks(const Node& node, const RectTransform& rect) {
    if (rect.BlocksPointer() || !HandlersOn<DragHandler>(&node).empty()) return true;
    const auto* graphic = node.Get<Graphic>();
    return graphic && graphic->IsEnabled() && graphic->BlocksPointer();
}

}  // namespace

HitMap::HitMap() {
    for (CanvasLayer* layer : Local<WidgetSystem>().Layers()) {
        Walk(*layer, Camera::MainWorldToScreen());
        // Counts all areas so far, which holds only if the layers come from back to front.
        if (layer->Sorting() < SortKey{}) _areasBehindWorld = std::ssize(_areas);
    }
}

bool HitMap::Enter(const Stop& stop) {
    if (!stop.rect) return true;
    if (stop.rect->IgnoresPointer()) return false;
    const Rect placed = stop.rect->PlacedRect();
    if (stop.rect->SealsPointer()) {
        _areas.push_back({&stop.node, placed, stop.toScreen.Inverse(), stop.window});
        return false;
    }
    const bool pressable = !HandlersOn<PointerHandler>(&stop.node).empty();
    if (pressable || Blocks(stop.node, *stop.rect)) {
        // Only a side that is too short grows: 60 by 200 catches the pointer over 110 by 200. What
        // merely blocks keeps its true size, so as not to swallow taps beside it.
        const Rect rect = pressable ? Rect::Around(placed.Center(), glm::max(placed.Size(), kLeastTouchSize)) : placed;
        _areas.push_back({&stop.node, rect, stop.toScreen.Inverse(), stop.window});
    }
    return true;
}

const HitMap::Area* HitMap::TopmostAt(Vec2 screenPoint) const {
    const auto topmost = std::find_if(_areas.rbegin(), _areas.rend(), [&](const Area& area) {
        // The window is tested in screen space, the rectangle in the widget's own, so a turned
        // widget is hit by its real shape.
        return area.window.Contains(screenPoint) && area.rect.Contains(area.toLocal.Apply(screenPoint));
    });
    return topmost != _areas.rend() ? &*topmost : nullptr;
}

// The index is worked out from the address, so the area must be the element of _areas itself and
// not a copy.
bool HitMap::IsInFront(const Area& area) const { return &area - _areas.data() >= _areasBehindWorld; }

Node* HitMap::WidgetInFrontAt(Vec2 screenPoint) const {
    const Area* topmost = TopmostAt(screenPoint);
    return topmost && IsInFront(*topmost) ? topmost->node : nullptr;
}

Node* HitMap::NodeAt(Vec2 screenPoint) const {
    const Area* topmost = TopmostAt(screenPoint);
    if (topmost && IsInFront(*topmost)) return topmost->node;
    Collider* collider = Collider::TopmostAt(Camera::MainWorldToScreen().Inverse().Apply(screenPoint));
    if (collider) return &collider->GetNode();
    return topmost ? topmost->node : nullptr;
}

}  // namespace yumbo::ui
