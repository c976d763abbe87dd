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
};

inline constexpr TextLimits kNameLimits{3, 20};
inline constexpr TextLimits kDescriptionLimits{0, 300, true};
inline constexpr TextLimits kChatLimits{1, 300, true};

// The text, trimmed. Refuses with 406 one that is too short, too long, not UTF-8, or holds control characters.
std::string Accepted(std::string_view text, TextLimits limits);

}  // namespace yumbo::server
