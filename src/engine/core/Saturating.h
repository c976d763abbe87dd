// Arithmetic for counts that a save or a server may have set anywhere in their range: it stops at the bounds of the
// type instead of overflowing.
#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace yumbo {

template <std::integral T>
constexpr T SaturatingAdd(T count, std::type_identity_t<T> amount) {
    T sum{};
    if (!__builtin_add_overflow(count, amount, &sum)) return sum;
    return amount < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingSubtract(T count, std::type_identity_t<T> amount) {
    T difference{};
    if (!__builtin_sub_overflow(count, amount, &difference)) return difference;
    return amount > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// Any integer, as the nearest value of `T`.
template <std::integral T, std::integral From>
constexpr T ClampTo(From value) {
    if (std::cmp_less(value, std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (std::cmp_greater(value, std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

}  // namespace yumbo
