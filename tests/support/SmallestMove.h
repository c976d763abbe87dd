// The smallest move that the board's rules allow, for the fixtures that need a move and are about something else. A
// rule change then breaks only the tests of the rule itself, which spell their groups out.
//
//     Start("goal Ice 1", "Ice g b y " + SmallestGroup("r"));
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "board/api/GroupRules.h"

namespace yumbo {

// One symbol for each cube of the smallest group, as a row of a level writes them: "r r". `more` adds cubes.
inline std::string SmallestGroup(std::string_view symbol, int more = 0) {
    std::string row(symbol);
    for (int cube = 1; cube < kSmallestGroup + more; ++cube) (row += ' ') += symbol;
    return row;
}

// The score of a group of so many items, with the default score of an item.
constexpr int GroupScore(int items) { return items == 1 ? 40 : 40 * (items * (items + 1) / 2 - 1); }

// The goal statement that the smallest group of that colour meets.
inline std::string GoalOfSmallestGroup(std::string_view color) {
    return fmt::format("goal {} {}\n", color, kSmallestGroup);
}

// The row of a level, with its first cells given to the smallest group of `symbol`: "r r g b y" and "o" give "o o g b
// y".
inline std::string LedBySmallestGroup(std::string_view symbol, std::string_view row) {
    std::string rest;
    int cell = 0;
    for (size_t start = 0; start < row.size();) {
        const size_t end = std::min(row.find(' ', start), row.size());
        if (end > start && cell++ >= kSmallestGroup) (rest += ' ') += row.substr(start, end - start);
        start = end + 1;
    }
    return SmallestGroup(symbol) + rest;
}

// One cube short of the smallest group: cubes that a tap only shakes.
inline std::string TooFewForAMove(std::string_view symbol) { return SmallestGroup(symbol, -1); }

// Blue and green in turn, so that neither this row nor a row of the other phase beside it holds a move.
inline std::string Checkered(int width, int phase = 0) {
    std::string row;
    for (int x = 0; x < width; ++x) (row += row.empty() ? "" : " ") += (x + phase) % 2 == 0 ? "g" : "b";
    return row;
}

// A level that one tap at (1, 1) wins with three stars: the smallest group of red, refilled with red, and its goal.
inline std::string OneTapLevel(int moves = 3) {
    return fmt::format("moves {}\nstars 1 2 3\ngoal red {}\ngroup ? red\nboard at 1 1\n{}\n", moves, kSmallestGroup,
                       SmallestGroup("?"));
}

// A level of blue and green but for the smallest group of red at (1, 1), over as many blue. A tap there is a move that
// meets the first goal; the second, unless `winnable`, cannot be met. `refillRows` of the refill stand above.
inline std::string RedCornerLevel(int moves, bool winnable = false, int refillRows = 3) {
    std::string rows;
    for (int row = 0; row < refillRows; ++row) rows += SmallestGroup("?") + " ? ? ?\n";
    return fmt::format("moves {}\ngoal red {}\n{}group ? blue green\nboard at 1 1\n{}{} g g ?\n{} g g ?\n", moves,
                       kSmallestGroup, winnable ? "" : "goal yellow 50\n", rows, SmallestGroup("b"),
                       SmallestGroup("r"));
}

}  // namespace yumbo
