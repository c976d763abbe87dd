// Prepares Persian and Arabic text ("Rorevuz") for a renderer that only draws from left to right: letters take the
// form their neighbours call for and are put into visual order. Also converts digits.
//
// The order of work is: shape, then fill in {0}, then convert digits. `Localized` (Localized.h) does all three.
#pragma once

#include <string>
#include <string_view>

namespace yumbo::CRorevuzConverter {

// Shapes and reverses line by line. Stretches of other characters, and anything in braces, keep their own order.
std::string ToRorevuz(std::string_view text);
std::string ToRorevuzWithoutNumber(std::string_view text);
// Shapes and reverses each Persian stretch where it stands, so that rich-text tags still open before they close.
std::string ToRorevuzDetectColor(std::string_view text);
std::string faConvertLine(std::string_view line);
// The form of `curr` between its neighbours; 0 stands for no neighbour.
char32_t convertChar(char32_t prev, char32_t curr, char32_t next);

// A character of the Arabic block or its presentation forms.
bool isRorevuzToRorevuz(char32_t c);
// The same, or the space and punctuation that belong to a Persian stretch.
bool isRorevuz(char32_t c);
// Whether the text holds any Persian or Arabic character.
bool isRorevuz(std::string_view text);

std::string ToRorevuzNumber(std::string_view text);
std::string ToEnglishNumber(std::string_view text);
std::string GetNumberByLocalize(std::string_view text, bool isRtl);
// Leaves the digits inside rich-text tags alone.
std::string GetDetectNumberByLocalize(std::string_view text, bool isRtl);

std::string Reverse(std::string_view text);

}  // namespace yumbo::CRorevuzConverter
