// What a name that every player sees may hold: no character that is invisible, unassigned, private or a control, none
// that reorders or reshapes the text around it, and at least one letter or digit. The game judges a typed name by it
// before sending it, and the local server judges by it again before storing one, so the two refuse the same names.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace yumbo::NameCharacters {

// The number of characters that show in a UTF-8 name, or nothing for a name that could hide or disguise what is
// shown. The joiners that Persian and emoji need pass when they stand between two visible characters.
std::optional<std::size_t> VisibleLength(std::string_view name);

}  // namespace yumbo::NameCharacters
