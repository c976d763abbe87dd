/*
 * Turns single words of the level text into values and back. Reading looks a word up in fixed
 * tables, where the position found is the enumerator's value, or parses it as a number within a
 * range that fits its destination. Writing uses the same tables and leaves out the parts that
 * reading fills in as zero. A change to a table therefore affects both directions at once, and
 * moving an entry changes the value its word stands for.
 */
#include "board/data/LevelWords.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "board/api/EItemType.h"
#include "board/api/GridIndex.h"

namespace yumbo::level_words {
namespace {

// Each of these lists is in the order of its enumeration.
constexpr std::array<std::string_view, 7> kColors{"any", "blue", "green", "yellow", "red", "orange", "purple"};
constexpr std::array<std::string_view, 2> kRocketTypes{"horizontal", "vertical"};
constexpr std::array<std::string_view, 9> kComparisons{"", "&", "|", ">", "<", "=", "!=", ">=", "<="};
constexpr std::array<std::string_view, 16> kConditions{
    "none",      "balls", "dolls",    "columns",    "moves", "gifts",    "pigs", "rabbits",
    "candyjars", "ufos",  "pumpkins", "colorbeads", "soaps", "bladders", "cake", "cakepocket"};

// Searched by letter when reading and by item when writing, so neither may appear twice.
constexpr std::pair<char, ItemData> kStandardSymbols[] = {
    {'b', {EItemType::Bead, EColor::Blue}},
    {'g', {EItemType::Bead, EColor::Green}},
    {'y', {EItemType::Bead, EColor::Yellow}},
    {'r', {EItemType::Bead, EColor::Red}},
    {'o', {EItemType::Bead, EColor::Orange}},
    {'p', {EItemType::Bead, EColor::Purple}},
    {'H', {EItemType::Rocket, static_cast<int>(ETypeRoket::Horizontal)}},
    {'V', {EItemType::Rocket, static_cast<int>(ETypeRoket::Vertical)}},
    {'B', {EItemType::Bomb}},
};

template <size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view word) {
    const auto found = std::ranges::find(names, word);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

// Decides only how a sub-type is written. Reading accepts a colour name after any kind of item.
bool SubTypeIsColor(EItemType type) {
    using enum EItemType;
    constexpr EItemType kColored[] = {Bead,     BombBead, Cube,          ColorLego,    ColorPot, ColorChangeableBead,
                                      PepsiBox, CandyJar, ColorPepsiBox, ColorToaster, Bladder};
    return std::ranges::find(kColored, type) != std::end(kColored);
}

// Names are tried before numbers, and the kind of item plays no part: "red" gives 4 and "vertical"
// gives 1. The upper limit keeps a number from overflowing the sub-type's bits.
int ReadSubType(std::string_view word) {
    if (const auto color = IndexOf(kColors, word)) return *color;
    if (const auto rocket = IndexOf(kRocketTypes, word)) return *rocket;
    return ReadNumber(word, 0, MaxOfBits(ItemData::ITEM_SUBTYPE_FILTER));
}

template <class T>
std::optional<T> ReadWhole(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Parsing stops at the first character that does not fit, so the end must be compared as well:
    // "12x" would otherwise pass as 12. Values too large for the type come back as an error.
    return error == std::errc{} && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

// The pieces are views into `text` and are valid only as long as its characters are. Splitting
// "2,,5" at commas gives "2" and "5".
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last piece `end` may be `npos`; the length is then cut to what remains, and the
        // next search ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

// A separator at the very end gives an empty second part, not a missing one. ReadItem therefore
// refuses a word that ends in ':' or '/' instead of assuming zero.
std::pair<std::string_view, std::optional<std::string_view>> Cut(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == text.npos) return {text, std::nullopt};
    return {text.substr(0, at), text.substr(at + 1)};
}

int ReadNumber(std::string_view word, int min, int max) {
    const auto value = ReadWhole<int>(word);
    if (!value || *value < min || *value > max) {
        throw std::invalid_argument(fmt::format("'{}' is not a number from {} to {}", word, min, max));
    }
    return *value;
}

float ReadWeight(std::string_view word) {
    const auto value = ReadWhole<float>(word);
    // The parser also accepts words such as "inf" and "nan", which the finite test turns away.
    // Zero is a valid weight.
    if (!value || !std::isfinite(*value) || *value < 0)
        throw std::invalid_argument(fmt::format("'{}' is not a weight", word));
    return *value;
}

EColor ReadColor(std::string_view word) {
    // An unknown word and "any" both end up as 0 and are refused alike.
    const int color = IndexOf(kColors, word).value_or(0);
    if (color == 0) throw std::invalid_argument(fmt::format("'{}' is not a colour", word));
    return static_cast<EColor>(color);
}

std::string_view WriteColor(EColor color) { return kColors.at(static_cast<size_t>(color)); }

ItemData ReadItem(std::string_view word) {
    if (const auto color = IndexOf(kColors, word)) return *color == 0 ? ItemData() : ItemData(EItemType::Bead, *color);

    // The metadata is cut off first, so that a word of the form name:1/2 leaves name:1 to be split
    // into the name and sub-type 1.
    const auto [kind, metaData] = Cut(word, '/');
    const auto [name, subType] = Cut(kind, ':');
    const auto type = ItemTypeFromName(name);
    if (!type) throw std::invalid_argument(fmt::format("'{}' is not a known item or symbol", name));
    return {*type, subType ? ReadSubType(*subType) : 0,
            metaData ? ReadNumber(*metaData, 0, MaxOfBits(ItemData::ITEM_METADATA_FILTER)) : 0};
}

std::string WriteItem(ItemData item) {
    const EItemType type = item.ItemType();
    const int subType = item.ItemSubType();
    // The range test also guards the lookups in `kColors` below. A sub-type outside it is written
    // as a number.
    const bool hasColor = SubTypeIsColor(type) && subType >= 1 && subType <= COLOR_COUNT;
    if (item == ItemData()) return std::string(kColors[0]);
    if (hasColor && item == ItemData(EItemType::Bead, subType)) return std::string(kColors[subType]);

    std::string word(ItemTypeName(type));
    // Zero parts are left out because ReadItem puts zero for what is missing.
    if (subType != 0) word += hasColor ? fmt::format(":{}", kColors[subType]) : fmt::format(":{}", subType);
    if (item.ItemMetaData() != 0) word += fmt::format("/{}", item.ItemMetaData());
    return word;
}

std::optional<ItemData> ReadStandardSymbol(std::string_view symbol) {
    for (const auto& [letter, item] : kStandardSymbols) {
        if (symbol == std::string_view(&letter, 1)) return item;
    }
    return std::nullopt;
}

std::optional<char> WriteStandardSymbol(ItemData item) {
    for (const auto& [letter, standard] : kStandardSymbols) {
        if (standard == item) return letter;
    }
    return std::nullopt;
}

// Splits the word at its signs: "moves<=10" has its signs at 5 and its value at 7, which gives
// "moves", "<=" and "10". Without signs, both positions are clamped to the word's length, so
// "cake" is all name.
RandomCondition ReadCondition(std::string_view word) {
    constexpr std::string_view kSigns = "&|<>=!";
    const size_t signAt = std::min(word.find_first_of(kSigns), word.size());
    const size_t valueAt = std::min(word.find_first_not_of(kSigns, signAt), word.size());
    const auto typeIndex = IndexOf(kConditions, word.substr(0, signAt));
    const auto comparison = IndexOf(kComparisons, word.substr(signAt, valueAt - signAt));
    if (!typeIndex || !comparison) throw std::invalid_argument(fmt::format("'{}' is not a condition", word));

    const auto type = static_cast<EConditionType>(*typeIndex);
    const std::string_view value = word.substr(valueAt);
    if (type == EConditionType::TargetColumns) {
        int columns = 0;
        // Each column sets one bit, so columns 2 and 5 give 4 + 32 = 36. The play range bounds the
        // shift. The sign in the word is not kept, and WriteCondition puts "=" there.
        for (std::string_view column : Split(value, ",")) columns |= 1 << ReadNumber(column, FIRST_PLAY, LAST_PLAY);
        return RandomCondition(type, EConditionOperator::None, columns);
    }
    // A type without a comparison is accepted here, as the cake conditions need none. For types
    // that do need one, ValidateLevel reports the fault.
    if (*comparison == 0) return RandomCondition(type);
    return RandomCondition(type, static_cast<EConditionOperator>(*comparison),
                           ReadNumber(value, 0, MaxOfBits(RandomCondition::COMPARE_DATA_FILTER)));
}

std::string WriteCondition(RandomCondition condition) {
    const std::string_view name = kConditions.at(static_cast<size_t>(condition.ConditionType()));
    if (condition.ConditionType() == EConditionType::TargetColumns) {
        std::vector<int> columns;
        for (int x = FIRST_PLAY; x <= LAST_PLAY; ++x) {
            if (condition.ConditionData() & (1 << x)) columns.push_back(x);
        }
        return fmt::format("{}={}", name, fmt::join(columns, ","));
    }
    if (condition.ConditionOperator() == EConditionOperator::None) return std::string(name);
    return fmt::format("{}{}{}", name, kComparisons.at(static_cast<size_t>(condition.ConditionOperator())),
                       condition.ConditionData());
}

// The division rounds down, so an odd remainder leaves the extra line at the far end: with 3 lines
// to spare, the board starts one after `FIRST_PLAY` and has two free behind it.
int CenteredStart(int size) { return FIRST_PLAY + (PLAY_SIZE - size) / 2; }

}  // namespace yumbo::level_words
