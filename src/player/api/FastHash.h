// xxHash32. It names the save files and derives the cipher's keys, so its results must never change.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace yumbo::FastHash {

uint32_t CalculateHash(std::span<const uint8_t> buf, uint32_t seed);
uint32_t CalculateHash(std::string_view text, uint32_t seed);

}  // namespace yumbo::FastHash
