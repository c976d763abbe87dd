// The words of the level text, each with its reading and its writing side by side. A word that cannot be read throws
// std::invalid_argument with the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/data/RandomGroupData.h"

namespace yumbo::level_words {

inline constexpr std::string_view kHole = ".";
inline constexpr std::string_view kEmptyCell = "_";
inline constexpr char kBubbleMark = '~';
inline constexpr char kPrisonMark = '!';
inline constexpr char kPortalInputMark = '>';
inline constexpr char kPortalOutputMark = '<';

// The non-empty pieces between any of the separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
// What stands before the first separator, and after it if there is one.
std::pair<std::string_view, std::optional<std::string_view>> Cut(std::string_view text, char separator);

int ReadNumber(std::string_view word, int min, int max);
float ReadWeight(std::string_view word);

EColor ReadColor(std::string_view word);
std::string_view WriteColor(EColor color);

// Kind[:sub-type][/metadata], or a colour for a plain cube.
ItemData ReadItem(std::string_view word);
std::string WriteItem(ItemData item);

// The one-letter items that every board may use without a key.
std::optional<ItemData> ReadStandardSymbol(std::string_view symbol);
std::optional<char> WriteStandardSymbol(ItemData item);

RandomCondition ReadCondition(std::string_view word);
std::string WriteCondition(RandomCondition condition);

// The first column or row of a board of this size when it is centred.
int CenteredStart(int size);

}  // namespace yumbo::level_words
