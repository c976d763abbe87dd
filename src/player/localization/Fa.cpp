/*
 * Supplies the letter table and letter test for Persian and runs them through the shared line
 * shaping, either mirrored for display or left in reading order.
 */
#include "player/localization/Fa.h"

#include "engine/text/Utf8.h"
#include "player/api/CRorevuzConverter.h"
#include "player/localization/LineShaping.h"

namespace yumbo::Fa {
namespace {

constexpr char32_t kArabicYeh = 0x064A;
constexpr char32_t kFarsiYeh = 0x06CC;
constexpr char32_t kYehWithHamza = 0x0626;
constexpr char32_t kYehWithHamzaIsolated = 0xFE89;

LetterTable MakeLetters() {
    LetterTable table = LetterTable::Persian();
    // Copies the whole entry, so even a lone Arabic yeh comes out as 0x06CC.
    table[kArabicYeh] = table.at(kFarsiYeh);
    table.Add(kYehWithHamza, kYehWithHamzaIsolated, true, kYehWithHamza);
    // All four forms are the opposite bracket, whatever stands beside it, and letters next to it
    // take their word-edge forms.
    table[U'('] = {.forms = {U')', U')', U')', U')'}, .joinsPrevious = false};
    table[U')'] = {.forms = {U'(', U'(', U'(', U'('}, .joinsPrevious = false};
    return table;
}

// The table is static because the returned rules hold just a reference to it.
ShapingRules Rules() {
    static const LetterTable letters = MakeLetters();
    return {letters, isRorevuz, false};
}

}  // namespace

std::string faConvert(std::string_view text) { return ConvertLines(text, faConvertLine); }

std::string faConvertLine(std::string_view line) {
    return utf8::Encode(ShapeInVisualOrder(utf8::Decode(line), Rules()));
}

std::string faConvertRTL(std::string_view text) { return ConvertLines(text, faConvertLineRTL); }

std::string faConvertLineRTL(std::string_view line) {
    return utf8::Encode(ShapeInReadingOrder(utf8::Decode(line), Rules()));
}

bool isRorevuz(char32_t c) {
    // Parentheses must count as letters here, since only letters are looked up in the table that
    // swaps them.
    return CRorevuzConverter::isRorevuzToRorevuz(c) ||
           std::u32string_view(U"\"()«»").find(c) != std::u32string_view::npos;
}

char32_t convertChar(char32_t prev, char32_t curr, char32_t next) { return Rules().letters.FormOf(prev, curr, next); }

}  // namespace yumbo::Fa
