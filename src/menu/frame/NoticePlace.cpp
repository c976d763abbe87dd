#include "menu/frame/NoticePlace.h"

#include "engine/ui/Inspect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"

namespace yumbo {
namespace {

// The steps in which heights are tried, in the notices' units.
constexpr float kStep = 10;
// Covering a field costs as much as covering this many other controls.
constexpr int kFieldCost = 100;

// Where the notice's pill shows, at its full size, and where it drifts on its way out.
Rect SweptBy(Node& slot, float unit) {
    const Rect placed = ui::RectOf(slot).WorldRect();
    const Vec2 size = ui::RectOf(slot.Child(0)).Size() * unit;
    Rect pill = Rect::Around(placed.Center(), size);
    pill.max.y += NoticePlace::kDrift * unit;
    return pill;
}

// The title on the ribbon of the popup that holds the control, which says what the form is.
Node* HeadingOver(Node& control) {
    for (Node* node = control.Parent(); node; node = node->Parent()) {
        if (node->Name() == "Popup") return node->Find("Ribbon/Title");
    }
    return nullptr;
}

}  // namespace

void NoticePlace::LateUpdate() {
    Node& slot = GetNode();
    if (!_height || !slot.Child(0).ActiveSelf() || !slot.Parent()) return;
    ui::RectTransform& place = ui::RectOf(slot);
    const float unit = glm::length(slot.WorldTransform().x);
    const Rect room = ui::RectOf(*slot.Parent()).WorldRect();
    // Each with what covering it costs, where no height is clear: a field, which the player may have to mend, most.
    std::vector<std::pair<Rect, int>> taken;
    std::vector<Node*> headings;
    for (const ui::ReachableWidget& widget : ui::ReachableWidgets()) {
        taken.emplace_back(ui::RectOf(*widget.node).WorldRect(), widget.node->Get<ui::TextField>() ? kFieldCost : 1);
        Node* heading = HeadingOver(*widget.node);
        if (heading && std::ranges::find(headings, heading) == headings.end()) headings.push_back(heading);
    }
    for (Node* heading : headings) taken.emplace_back(ui::RectOf(*heading).WorldRect(), 1);
    for (Node* other : slot.Parent()->Children()) {
        if (other != &slot && other->ActiveInHierarchy() && other->Child(0).ActiveSelf())
            taken.emplace_back(SweptBy(*other, unit), 1);
    }

    const Rect here = SweptBy(slot, unit);
    const float current = place.AnchoredPosition().y;
    // What standing at the height covers; none for a height outside the room.
    const auto costAt = [&](float height) -> std::optional<int> {
        Rect moved = here;
        moved.min.y += (height - current) * unit;
        moved.max.y += (height - current) * unit;
        if (moved.min.y < room.min.y || moved.max.y > room.max.y) return std::nullopt;
        int cost = 0;
        for (const auto& [rect, each] : taken) cost += rect.Overlaps(moved) ? each : 0;
        return cost;
    };
    // Lower first, over what the form shows above its fields, such as its picture, while it is still in the upper half;
    // then higher, over a popup's heading or the header.
    std::vector<float> heights;
    for (float height = *_height; height >= 0; height -= kStep) heights.push_back(height);
    const float highest = *_height + room.Height() / unit;
    for (float height = *_height + kStep; height <= highest; height += kStep) heights.push_back(height);
    // The first clear one, else the first that covers least.
    float chosen = *_height;
    std::optional<int> least;
    for (const float height : heights) {
        const std::optional<int> cost = costAt(height);
        if (!cost || (least && *cost >= *least)) continue;
        chosen = height;
        least = cost;
        if (*cost == 0) break;
    }
    if (chosen != current) place.SetAnchoredPosition({place.AnchoredPosition().x, chosen});
}

}  // namespace yumbo
