// Shaping for whole labels. It joins letters as CRorevuzConverter does, and also minds what lies between them: spaces
// and punctuation go with the right-to-left text rather than with a number beside them, brackets are mirrored, and
// rich-text tags still enclose the words they enclosed.
#pragma once

#include <string>
#include <string_view>

namespace yumbo {

// From reading order to visual order. Lines without Arabic script, and text that is shaped already, stay as they are.
// A {0} keeps its form, so it can be filled in afterwards.
std::string ShapeForDisplay(std::string_view text);

// Takes the outermost pair of <ignoreRTL> tags out of each line, and keeps what they enclose.
std::string ApplyRTLfix(std::string_view text);

}  // namespace yumbo
