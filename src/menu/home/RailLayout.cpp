#include "menu/home/RailLayout.h"

#include <algorithm>

namespace yumbo {
namespace {

// Every button gets a cell of the largest one's size, so that rows and columns line up.
Vec2 CellOf(const std::vector<ui::RectTransform*>& items, float columnWidth) {
    Vec2 cell{columnWidth, 0};
    for (ui::RectTransform* item : items) cell = glm::max(cell, item->Measure(ui::kUnlimited));
    return cell;
}

int RowsOf(int count, int columns) { return (count + columns - 1) / columns; }

}  // namespace

RailLayout::Fit RailLayout::FitIn(const Rect& area, int count, int columns, Vec2 cell) const {
    const int rows = RowsOf(count, columns);
    const Vec2 extent{cell.x * static_cast<float>(columns),
                      cell.y * static_cast<float>(rows) + _gap * static_cast<float>(rows - 1)};
    const float scale = std::min({1.0f, area.Width() / extent.x, area.Height() / extent.y});
    return {columns, extent, std::max(scale, 0.0f)};
}

Vec2 RailLayout::Measure(float) {
    const auto items = Items();
    if (items.empty()) return {0, 0};
    const Vec2 cell = CellOf(items, _columnWidth);
    const auto count = static_cast<float>(items.size());
    return {cell.x, cell.y * count + _gap * (count - 1)};
}

void RailLayout::Arrange(const Rect& area) {
    const auto items = Items();
    if (items.empty()) return GetNode().SetLocalScale(1);
    const Vec2 cell = CellOf(items, _columnWidth);
    const int count = static_cast<int>(items.size());

    Fit fit = FitIn(area, count, 1, cell);
    for (int columns = 2; columns <= std::min(kMostColumns, count) && fit.scale < kLeastScale; ++columns) {
        if (const Fit wider = FitIn(area, count, columns, cell); wider.scale > fit.scale) fit = wider;
    }
    _columns = fit.columns;
    GetNode().SetLocalScale(fit.scale);
    if (fit.scale <= 0) return;

    // The node scales about its origin, so the content is laid out at 1/scale of where it is to be seen: at the top of
    // the area, against its edge.
    const float edge = IsMirrored() ? 1 - _edge : _edge;
    const Vec2 seen = fit.extent * fit.scale;
    const Vec2 seenMin{area.min.x + (area.Width() - seen.x) * edge, area.max.y - seen.y};
    const Rect content{seenMin / fit.scale, seenMin / fit.scale + fit.extent};

    const int rows = RowsOf(count, fit.columns);
    for (int i = 0; i < count; ++i) {
        const auto column = static_cast<float>(i / rows);
        const auto row = static_cast<float>(i % rows);
        const float left = edge == 0 ? content.min.x + column * cell.x : content.max.x - (column + 1) * cell.x;
        const float top = content.max.y - row * (cell.y + _gap);
        PlaceInCell(*items[static_cast<size_t>(i)], {{left, top - cell.y}, {left + cell.x, top}});
    }
}

}  // namespace yumbo
