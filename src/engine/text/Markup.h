// Turns a text with <b>, <color=...> and <size=...> tags into styled characters. Anything else in
// angle brackets is ordinary text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.h"

namespace yumbo {

struct StyledCharacter {
    char32_t codePoint;
    FontWeight weight;
    float scale;  // of the style's size
    std::optional<Color> color;
};

std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextStyle& style);

}  // namespace yumbo
