// Checks on what players type.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace yumbo::server {

// In characters.
struct TextLimits {
    std::size_t shortest;
    std::size_t longest;
    bool hasLines = false;
    // Shown to every player beside the others: nothing in it may be invisible or reorder the text around it.
    bool isName = false;
};

// As the game's own checks allow, which count the longest names in UTF-16 units and so never allow more.
inline constexpr TextLimits kNameLimits{.shortest = 3, .longest = 20, .isName = true};
inline constexpr TextLimits kTeamNameLimits{.shortest = 3, .longest = 30, .isName = true};
inline constexpr TextLimits kDescriptionLimits{.shortest = 0, .longest = 300, .hasLines = true};
inline constexpr TextLimits kChatLimits{.shortest = 1, .longest = 300, .hasLines = true};

// The text, trimmed. Refuses with 406 one that is too short, too long, not UTF-8, or holds control characters; a name
// also one that NameCharacters refuses, as the game does before sending it.
std::string Accepted(std::string_view text, TextLimits limits);

}  // namespace yumbo::server
