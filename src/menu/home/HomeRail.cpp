#include "menu/home/HomeRail.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace yumbo {
namespace {

// Below this scale one column reads as crowded, and a second one is tried.
constexpr float kCrowded = 0.75f;

size_t RowsOf(size_t count, size_t columns) { return (count + columns - 1) / columns; }
float Gaps(size_t count, float gap) { return count > 1 ? static_cast<float>(count - 1) * gap : 0; }

}  // namespace

Vec2 HomeRail::Cell() const {
    Vec2 cell{0, 0};
    for (ui::RectTransform* item : Items()) cell = glm::max(cell, item->Measure(ui::kUnlimited));
    return cell;
}

Vec2 HomeRail::Extent(size_t columns) const {
    const Vec2 cell = Cell();
    const size_t rows = RowsOf(Items().size(), columns);
    return {static_cast<float>(columns) * cell.x + Gaps(columns, _gap),
            static_cast<float>(rows) * cell.y + Gaps(rows, _gap)};
}

Vec2 HomeRail::Measure(float maxWidth) { return Extent(1); }

void HomeRail::Arrange(const Rect& area) {
    const auto items = Items();
    if (items.empty()) return;
    const auto scaleFor = [&](Vec2 extent, bool keepsToTheRail) {
        const float byWidth = keepsToTheRail ? area.Width() / extent.x : 1;
        return std::min({1.0f, area.Height() / std::max(1.0f, extent.y), byWidth});
    };
    // A second column reaches past the rail, towards the middle of the page.
    const float single = scaleFor(Extent(1), true);
    const float paired = scaleFor(Extent(2), false);
    const size_t columns = single < kCrowded && paired > single ? 2 : 1;
    const float scale = columns == 1 ? single : paired;
    GetNode().SetLocalScale(scale);

    // In the node's own units, which the scale shrinks about the middle of the rail.
    const Rect room = Rect::Around(area.Center(), area.Size() / scale);
    const Vec2 cell = Cell();
    const size_t rows = RowsOf(items.size(), columns);
    const float inwards = _side == 0 ? 1 : -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const float left = room.Center().x - cell.x / 2 + inwards * static_cast<float>(i / rows) * (cell.x + _gap);
        const float top = room.max.y - static_cast<float>(i % rows) * (cell.y + _gap);
        items[i]->Place({{left, top - cell.y}, {left + cell.x, top}});
    }
}

}  // namespace yumbo
