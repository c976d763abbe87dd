#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace yumbo {

// The board is GRID_SIZE cells square. Its outer ring is never usable, so searches need no bounds checks; play happens
// in the columns and rows FIRST_PLAY to LAST_PLAY.
inline constexpr int GRID_SIZE = 11;
inline constexpr int FIRST_PLAY = 1;
inline constexpr int LAST_PLAY = GRID_SIZE - 2;
inline constexpr int PLAY_SIZE = GRID_SIZE - 2;

// A cell's column, from the left, and row, from the bottom.
struct GridIndex {
    int x = 0;
    int y = 0;

    constexpr int SqrMagnitude() const { return x * x + y * y; }
    int Magnitude() const { return static_cast<int>(std::sqrt(static_cast<float>(SqrMagnitude()))); }
    constexpr bool IsInPlayArea() const {
        return x >= FIRST_PLAY && x <= LAST_PLAY && y >= FIRST_PLAY && y <= LAST_PLAY;
    }

    constexpr void Clamp(int minX, int maxX, int minY, int maxY) {
        x = std::clamp(x, minX, maxX);
        y = std::clamp(y, minY, maxY);
    }

    std::string ToString() const { return "X:" + std::to_string(x) + " , Y:" + std::to_string(y); }

    friend constexpr GridIndex operator+(GridIndex a, GridIndex b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr GridIndex operator-(GridIndex a, GridIndex b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(GridIndex, GridIndex) = default;
};

// The four side neighbours, in the order in which the board's searches read them.
inline constexpr std::array<GridIndex, 4> SIDE_STEPS{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Every play cell: columns from the left, each from the bottom up.
inline constexpr auto PLAY_CELLS = [] {
    std::array<GridIndex, PLAY_SIZE * PLAY_SIZE> cells;
    for (int i = 0; i < PLAY_SIZE * PLAY_SIZE; ++i) cells[i] = {FIRST_PLAY + i / PLAY_SIZE, FIRST_PLAY + i % PLAY_SIZE};
    return cells;
}();

// Every play cell in building order: columns from the left, each from the top down.
inline constexpr auto PLAY_CELLS_TOP_DOWN = [] {
    auto cells = PLAY_CELLS;
    for (GridIndex& cell : cells) cell.y = FIRST_PLAY + LAST_PLAY - cell.y;
    return cells;
}();

// From the top-left cell of a 2 x 2 item to its piece 1 (top left), 2 (top right), 3 (bottom left) or 4 (bottom right).
constexpr GridIndex OffsetOfPiece(int piece) { return {(piece - 1) % 2, -((piece - 1) / 2)}; }

constexpr int ConvertGridIndexToIndex(int x, int y, int width = GRID_SIZE) { return x + y * width; }
constexpr GridIndex ConvertIndexToGridIndex(int number, int width = GRID_SIZE) {
    return {number % width, number / width};
}

}  // namespace yumbo
