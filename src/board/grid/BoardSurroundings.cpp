#include "board/grid/BoardSurroundings.h"

#include <algorithm>

namespace yumbo {
namespace {

// In cells beyond the grid.
constexpr float kReach = 40;
constexpr float kLow = -0.5f - kReach;
constexpr float kHigh = GRID_SIZE - 0.5f + kReach;

// Unusable rows of one column, from and to, both included.
struct Run {
    int from;
    int to;
    bool operator==(const Run&) const = default;
};

bool HasUsableCell(const CellGrid& grid, int x) {
    for (int y = 0; y < GRID_SIZE; ++y) {
        if (grid(x, y).IsUseable()) return true;
    }
    return false;
}

std::vector<Run> GapsOf(const CellGrid& grid, int x) {
    std::vector<Run> gaps;
    for (int y = 0; y < GRID_SIZE; ++y) {
        if (grid(x, y).IsUseable()) continue;
        if (!gaps.empty() && gaps.back().to == y - 1) {
            gaps.back().to = y;
        } else {
            gaps.push_back({y, y});
        }
    }
    return gaps;
}

// In cells, with cell (x, y) from x - 0.5 to x + 0.5. The runs at the ends of a column go on beyond the grid.
Rect SpanOf(Run gap, int firstColumn, int lastColumn) {
    return {{firstColumn - 0.5f, gap.from == 0 ? kLow : gap.from - 0.5f},
            {lastColumn + 0.5f, gap.to == GRID_SIZE - 1 ? kHigh : gap.to + 0.5f}};
}

}  // namespace

std::vector<Rect> SurroundingsOf(const CellGrid& grid, Vec2 cellSize) {
    int first = GRID_SIZE;
    int last = -1;
    for (int x = 0; x < GRID_SIZE; ++x) {
        if (HasUsableCell(grid, x)) {
            first = std::min(first, x);
            last = x;
        }
    }

    std::vector<Rect> cells;
    if (first > last) {
        cells.push_back({{kLow, kLow}, {kHigh, kHigh}});
    } else {
        cells.push_back({{kLow, kLow}, {first - 0.5f, kHigh}});
        cells.push_back({{last + 0.5f, kLow}, {kHigh, kHigh}});
    }
    // A column's gaps widen the rectangles of the column before it where they are the same.
    std::vector<std::pair<Run, std::size_t>> open;
    for (int x = first; x <= last; ++x) {
        std::vector<std::pair<Run, std::size_t>> next;
        for (const Run gap : GapsOf(grid, x)) {
            const auto same = std::ranges::find(open, gap, &std::pair<Run, std::size_t>::first);
            if (same != open.end()) {
                cells[same->second].max.x = x + 0.5f;
                next.push_back(*same);
            } else {
                next.emplace_back(gap, cells.size());
                cells.push_back(SpanOf(gap, x, x));
            }
        }
        open = std::move(next);
    }

    const Vec2 middle{GRID_SIZE / 2, GRID_SIZE / 2};
    for (Rect& rect : cells) rect = {(rect.min - middle) * cellSize, (rect.max - middle) * cellSize};
    return cells;
}

}  // namespace yumbo
