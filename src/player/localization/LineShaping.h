// The steps that the two shapers have in common.
#pragma once

#include <string>
#include <string_view>

#include "player/localization/LetterForms.h"

namespace yumbo {

struct ShapingRules {
    const LetterTable& letters;
    bool (*isLetter)(char32_t);
    bool keepBraces;  // leave everything from { to } unshaped and in order
};

// Shapes the letters, and reverses each stretch of other characters where it stands.
std::u32string ShapeInReadingOrder(std::u32string_view line, const ShapingRules& rules);

// Shapes the letters and mirrors the line; stretches of other characters keep their own order.
std::u32string ShapeInVisualOrder(std::u32string_view line, const ShapingRules& rules);

// Converts every line and joins them with "\n". A break at the very end is dropped.
std::string ConvertLines(std::string_view text, std::string (*convertLine)(std::string_view));

}  // namespace yumbo
