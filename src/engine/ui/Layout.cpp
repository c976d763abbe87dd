/*
 * Works out how much room a node's children want and gives each its rectangle, as a row, a column,
 * a grid, a stack or a stack scaled to fit. Measure answers for a given width, while Arrange gets
 * the real area and ends in a Place call for each item. Both collect the items afresh and use the
 * same width helpers, so the two must change together. The y axis points up, so content starts at
 * max.y and works downwards. Offsets along x are counted from the side where reading begins and
 * are turned round when the layout is mirrored.
 */
#include "engine/ui/Layout.h"

#include <numeric>
#include <span>

namespace yumbo::ui {
namespace {

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

// The test for more than one also guards the unsigned subtraction, which would wrap round for a
// count of zero.
float GapsBetween(size_t count, float gap) { return count > 1 ? static_cast<float>(count - 1) * gap : 0; }

float Tallest(std::span<RectTransform* const> items, float width) {
    float height = 0;
    for (RectTransform* item : items) height = std::max(height, item->Measure(width).y);
    return height;
}

// Replaces the lengths of the items that grow with their shares of what the others leave.
void ShareOut(const std::vector<RectTransform*>& items, std::vector<float>& lengths, float room) {
    float shares = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        shares += items[i]->GetSizing().grow;
        // Only items that don't grow use up room: with 100 to share, a fixed 40 and grows of 1 and
        // 2, the growing ones get 20 and 40.
        if (items[i]->GetSizing().grow == 0) room -= lengths[i];
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (const float grow = items[i]->GetSizing().grow; grow > 0) lengths[i] = std::max(0.0f, room) * grow / shares;
    }
}

// Cuts the largest of the lengths down to a common limit, so that together they take no more than `room`.
void CutLargest(std::vector<float*> lengths, float room) {
    // Going from the smallest up, each length may take an equal part of what is left, so what a
    // small one doesn't need passes to the larger ones. Lengths of 20, 50 and 90 in a room of 120
    // become 20, 50 and 50. Sorting moves only the pointers, so the caller's values keep their
    // order.
    std::ranges::sort(lengths, {}, [](const float* length) { return *length; });
    for (size_t i = 0; i < lengths.size(); ++i) {
        *lengths[i] = std::min(*lengths[i], room / static_cast<float>(lengths.size() - i));
        room -= *lengths[i];
    }
}

}  // namespace

void Layout::SetGap(float gap) {
    _gap = gap;
    MarkDirty();
}

void Layout::SetHorizontalAlign(Align align) {
    _horizontal = align;
    MarkDirty();
}

void Layout::SetVerticalAlign(Align align) {
    _vertical = align;
    MarkDirty();
}

std::vector<RectTransform*> Layout::Items() const {
    std::vector<RectTransform*> items;
    for (Node* child : GetNode().Children()) {
        auto* rect = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr;
        if (rect && !rect->GetSizing().floating) items.push_back(rect);
    }
    return items;
}

float Layout::ShareBefore(Align align) { return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1; }

void Layout::PlaceInCell(RectTransform& item, const Rect& cell) const {
    const Sizing& sizing = item.GetSizing();
    Vec2 size = glm::min(item.Measure(cell.Width()), cell.Size());
    // An explicit width or height wins over filling the cell.
    if (sizing.fillWidth && !sizing.width) size.x = std::min(cell.Width(), sizing.maxWidth);
    if (sizing.fillHeight && !sizing.height) size.y = cell.Height();
    const float across = ShareBefore(_horizontal);
    // The vertical share is inverted because the offset is added to the cell's bottom edge,
    // whereas Start means the top.
    const Vec2 share{IsMirrored() ? 1 - across : across, 1 - ShareBefore(_vertical)};
    const Vec2 min = cell.min + (cell.Size() - size) * share;
    item.Place({min, min + size});
}

std::vector<float> RowLayout::Widths(const std::vector<RectTransform*>& items, float width, bool grow) const {
    const float room = std::max(0.0f, width - GapsBetween(items.size(), _gap));
    std::vector<float> widths;
    for (RectTransform* item : items) widths.push_back(item->Measure(kUnlimited).x);

    if (Sum(widths) > room) {
        std::vector<float*> all;
        std::vector<float*> flexible;
        float rigid = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            all.push_back(&widths[i]);
            if (items[i]->GetSizing().width) {
                rigid += widths[i];
            } else {
                flexible.push_back(&widths[i]);
            }
        }
        // Fixed widths stay whole as long as they leave some room: in 100, a fixed 40 beside 50
        // and 30 leaves 60, so those two get 30 each. Otherwise all the items are cut alike.
        rigid < room ? CutLargest(flexible, room - rigid) : CutLargest(all, room);
    }
    if (grow) ShareOut(items, widths, room);
    return widths;
}

Vec2 RowLayout::Measure(float maxWidth) {
    const auto items = Items();
    Vec2 size{Sum(Widths(items, maxWidth, false)) + GapsBetween(items.size(), _gap), 0};
    // Heights are taken at the grown widths that Arrange will use, since an item's height may
    // depend on its width. An unlimited width can't be shared out, so nothing grows then.
    const auto widths = Widths(items, maxWidth, maxWidth != kUnlimited);
    for (size_t i = 0; i < items.size(); ++i) size.y = std::max(size.y, items[i]->Measure(widths[i]).y);
    return size;
}

void RowLayout::Arrange(const Rect& area) {
    const auto items = Items();
    const auto widths = Widths(items, area.Width(), true);
    float along = (area.Width() - Sum(widths) - GapsBetween(items.size(), _gap)) * ShareBefore(_horizontal);
    for (size_t i = 0; i < items.size(); ++i) {
        const Sizing& sizing = items[i]->GetSizing();
        const bool fills = sizing.fillHeight && !sizing.height;
        const float height = fills ? area.Height() : std::min(items[i]->Measure(widths[i]).y, area.Height());
        const float left = IsMirrored() ? area.max.x - along - widths[i] : area.min.x + along;
        const float top = area.max.y - (area.Height() - height) * ShareBefore(_vertical);
        items[i]->Place({{left, top - height}, {left + widths[i], top}});
        along += widths[i] + _gap;
    }
}

Vec2 ColumnLayout::Measure(float maxWidth) {
    const auto items = Items();
    Vec2 size{0, GapsBetween(items.size(), _gap)};
    for (RectTransform* item : items) {
        const Vec2 wanted = item->Measure(maxWidth);
        size = {std::max(size.x, wanted.x), size.y + wanted.y};
    }
    return size;
}

void ColumnLayout::Arrange(const Rect& area) {
    const auto items = Items();
    const float room = area.Height() - GapsBetween(items.size(), _gap);
    std::vector<float> heights;
    for (RectTransform* item : items) heights.push_back(item->Measure(area.Width()).y);
    ShareOut(items, heights, room);

    // Heights are not cut to the room, so the spare part may be negative; centred content then
    // sticks out equally above and below.
    float top = area.max.y - (room - Sum(heights)) * ShareBefore(_vertical);
    for (size_t i = 0; i < items.size(); ++i) {
        const Sizing& sizing = items[i]->GetSizing();
        const bool fills = sizing.fillWidth && !sizing.width;
        const float width = fills ? std::min(area.Width(), sizing.maxWidth) : items[i]->Measure(area.Width()).x;
        const float before = (area.Width() - width) * ShareBefore(_horizontal);
        const float left = IsMirrored() ? area.max.x - before - width : area.min.x + before;
        items[i]->Place({{left, top - heights[i]}, {left + width, top}});
        top -= heights[i] + _gap;
    }
}

void GridLayout::SetColumns(int columns) {
    // At least one column, because CellWidth divides by the count.
    _columns = std::max(1, columns);
    MarkDirty();
}

float GridLayout::CellWidth(float width) const {
    return std::max(0.0f, width - GapsBetween(_columns, _gap)) / static_cast<float>(_columns);
}

Vec2 GridLayout::Measure(float maxWidth) {
    const auto items = Items();
    if (items.empty()) return {0, 0};
    const float cellWidth = CellWidth(maxWidth);
    float widest = 0;
    for (RectTransform* item : items) widest = std::max(widest, item->Measure(cellWidth).x);
    // Each row adds a gap after itself, and starting one gap short cancels the extra: two rows of
    // 30 with a gap of 10 make 70. This relies on the early return for an empty grid.
    float height = -_gap;
    for (std::span rest(items); !rest.empty();) {
        const auto row = rest.first(std::min<size_t>(_columns, rest.size()));
        height += Tallest(row, cellWidth) + _gap;
        rest = rest.subspan(row.size());
    }
    return {widest * static_cast<float>(_columns) + GapsBetween(_columns, _gap), height};
}

void GridLayout::Arrange(const Rect& area) {
    const auto items = Items();
    const float cellWidth = CellWidth(area.Width());
    const float step = cellWidth + _gap;
    float top = area.max.y - (area.Height() - Measure(area.Width()).y) * ShareBefore(_vertical);
    for (std::span rest(items); !rest.empty();) {
        const auto row = rest.first(std::min<size_t>(_columns, rest.size()));
        const float height = Tallest(row, cellWidth);
        // Empty cells of a short last row become its offset: two items in three columns, centred,
        // start half a step in.
        float along = static_cast<float>(_columns - row.size()) * step * ShareBefore(_horizontal);
        for (RectTransform* item : row) {
            const float left = IsMirrored() ? area.max.x - along - cellWidth : area.min.x + along;
            PlaceInCell(*item, {{left, top - height}, {left + cellWidth, top}});
            along += step;
        }
        top -= height + _gap;
        rest = rest.subspan(row.size());
    }
}

Vec2 StackLayout::Measure(float maxWidth) {
    Vec2 size{0, 0};
    for (RectTransform* item : Items()) size = glm::max(size, item->Measure(maxWidth));
    return size;
}

void StackLayout::Arrange(const Rect& area) {
    for (RectTransform* item : Items()) PlaceInCell(*item, area);
}

void FitLayout::Arrange(const Rect& area) {
    // At least 1 each way, so that the divisions below hold for an empty stack.
    const Vec2 wanted = glm::max(Measure(kUnlimited), Vec2{1, 1});
    const float scale = std::min({1.0f, area.Width() / wanted.x, area.Height() / wanted.y});
    GetNode().SetLocalScale(scale);
    // Spare height is counted in the node's own units, before scaling: content of 200 by 50 in an
    // area of 100 by 100 is scaled by 0.5, which leaves 100 / 0.5 - 50 = 150. Start then lifts it
    // by half of that, 75.
    const float spare = scale > 0 ? area.Height() / scale - wanted.y : 0;
    const float lift = spare * (0.5f - ShareBefore(_vertical));
    StackLayout::Arrange(Rect::Around(area.Center() + Vec2{0, lift}, wanted));
}

}  // namespace yumbo::ui
