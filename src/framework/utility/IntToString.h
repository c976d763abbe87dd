#pragma once

// Number texts for counters that are redrawn every frame.

#include <array>
#include <cstdint>
#include <string>

namespace yumbo::IntToString {

// "0" to "100".
const std::array<std::string, 101>& NumberString();

// Never allocates: every 32-bit number fits inside a string's own storage.
std::string ToCachedString(int value);
std::string ToCachedString(uint32_t value);

}  // namespace yumbo::IntToString
