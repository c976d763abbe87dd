#pragma once

// The patterns that say which characters typed text may hold.

#include <string>
#include <string_view>

namespace yumbo::RegexLib {

inline constexpr std::string_view RemoveTags = R"(<\/?[a-z][a-z0-9]*[^<>]*>|<!--.*?-->)";
inline constexpr std::string_view DoubleString = R"(\s{2,})";
inline constexpr std::string_view ASCII = "[^a-zA-Z0-9]";
inline constexpr std::string_view IsEmail = R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)";
// Matches a character that is not allowed.
inline constexpr std::string_view AvailableCharacters =
    R"([^ !$-;=?-Z\\_-z~¡ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜßàáâãäçèéêëìíîïñòóôõöùúûüÿčĞğİıŒœŞşŸ₩₽])";

// The text without characters that are not allowed, repeated white space and tags.
std::string GetAvailableCharacters(std::string_view text);

// A name as it is judged: without tags, repeated white space and white space at its ends.
std::string CleanName(std::string_view name);

}  // namespace yumbo::RegexLib
