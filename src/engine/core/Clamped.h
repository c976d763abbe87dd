// Arithmetic on counts that stops at the limits of int instead of overflowing: a count read from a save or sent by a
// server may already stand at one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace yumbo {

constexpr int Clamped(int64_t value) {
    constexpr int64_t kLowest = std::numeric_limits<int>::min();
    constexpr int64_t kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, kLowest, kHighest));
}
constexpr int AddClamped(int value, int step) { return Clamped(int64_t{value} + step); }
constexpr int SubtractClamped(int value, int step) { return Clamped(int64_t{value} - step); }

}  // namespace yumbo
