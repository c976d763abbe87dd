#pragma once

#include <array>

#include "board/api/ICellController.h"

namespace yumbo {

// One value for every cell of the board, the outer ring included.
template <class T>
class GridOf {
public:
    T& operator[](GridIndex at) { return _values.at(at.x).at(at.y); }
    const T& operator[](GridIndex at) const { return _values.at(at.x).at(at.y); }

private:
    std::array<std::array<T, GRID_SIZE>, GRID_SIZE> _values{};
};

// The board's cells. The cell factory owns them.
class CellGrid {
public:
    ICellController& operator[](GridIndex at) const { return *_cells[at]; }
    ICellController& operator()(int x, int y) const { return *_cells[{x, y}]; }
    void Set(GridIndex at, ICellController& cell) { _cells[at] = &cell; }

private:
    GridOf<ICellController*> _cells;
};

// One row number for each column.
using ColumnRows = std::array<int, GRID_SIZE>;

}  // namespace yumbo
