// Reads and writes one field of a packed 32-bit word. A field is named by its mask.
#pragma once

#include <bit>
#include <cstdint>

namespace yumbo {

template <class T = int>
constexpr T ReadBits(uint32_t word, uint32_t mask) {
    return static_cast<T>((word & mask) >> std::countr_zero(mask));
}

// The value is cut to the field's width.
template <class Word, class T>
constexpr void WriteBits(Word& word, uint32_t mask, T value) {
    word = static_cast<Word>((word & ~mask) | ((static_cast<uint32_t>(value) << std::countr_zero(mask)) & mask));
}

// The largest value that a field holds.
constexpr int MaxOfBits(uint32_t mask) { return ReadBits(mask, mask); }

}  // namespace yumbo
