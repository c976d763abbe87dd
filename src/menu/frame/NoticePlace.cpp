#include "menu/frame/NoticePlace.h"

#include "engine/ui/Inspect.h"
#include "engine/ui/RectTransform.h"

namespace yumbo {
namespace {

// The steps in which heights are tried, in the notices' units.
constexpr float kStep = 10;

// Where the notice's pill shows, at its full size, and where it drifts on its way out.
Rect SweptBy(Node& slot, float unit) {
    const Rect placed = ui::RectOf(slot).WorldRect();
    const Vec2 size = ui::RectOf(slot.Child(0)).Size() * unit;
    Rect pill = Rect::Around(placed.Center(), size);
    pill.max.y += NoticePlace::kDrift * unit;
    return pill;
}

}  // namespace

void NoticePlace::LateUpdate() {
    Node& slot = GetNode();
    if (!_height || !slot.Child(0).ActiveSelf() || !slot.Parent()) return;
    ui::RectTransform& place = ui::RectOf(slot);
    const float unit = glm::length(slot.WorldTransform().x);
    const Rect room = ui::RectOf(*slot.Parent()).WorldRect();
    std::vector<Rect> taken;
    for (const ui::ReachableWidget& widget : ui::ReachableWidgets())
        taken.push_back(ui::RectOf(*widget.node).WorldRect());
    for (Node* other : slot.Parent()->Children()) {
        if (other != &slot && other->ActiveInHierarchy() && other->Child(0).ActiveSelf())
            taken.push_back(SweptBy(*other, unit));
    }

    const Rect here = SweptBy(slot, unit);
    const float current = place.AnchoredPosition().y;
    const auto isClear = [&](float height) {
        Rect moved = here;
        moved.min.y += (height - current) * unit;
        moved.max.y += (height - current) * unit;
        const bool fits = moved.min.y >= room.min.y && moved.max.y <= room.max.y;
        return fits && std::ranges::none_of(taken, [&](const Rect& rect) { return rect.Overlaps(moved); });
    };
    // Lower first, over what the form shows above its fields, such as its picture, while it is still in the upper half;
    // then higher, over a popup's heading or the header.
    std::vector<float> heights;
    for (float height = *_height; height >= 0; height -= kStep) heights.push_back(height);
    const float highest = *_height + room.Height() / unit;
    for (float height = *_height + kStep; height <= highest; height += kStep) heights.push_back(height);
    const auto clear = std::ranges::find_if(heights, isClear);
    const float chosen = clear != heights.end() ? *clear : *_height;
    if (chosen != current) place.SetAnchoredPosition({place.AnchoredPosition().x, chosen});
}

}  // namespace yumbo
