/*
 * Turns Persian and Arabic text from reading order into shaped text in visual order, and swaps
 * digits between ASCII and Arabic-Indic. The line and colour conversions pass the shared shaping
 * code one letter table and a test for what counts as a letter. The digit functions work on single
 * code points and leave their order alone.
 */
#include "player/api/CRorevuzConverter.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "player/localization/LineShaping.h"

namespace yumbo::CRorevuzConverter {
namespace {

constexpr char32_t kAsciiZero = U'0';
constexpr char32_t kArabicIndicZero = 0x0660;

// Built on first use and kept until the program ends, because ShapingRules holds a reference to
// it.
const LetterTable& Letters() {
    static const LetterTable letters = LetterTable::PersianAndArabic();
    return letters;
}

std::string ConvertDigits(std::string_view text, char32_t fromZero, char32_t toZero) {
    std::u32string characters = utf8::Decode(text);
    for (char32_t& c : characters) {
        // A digit keeps its distance from zero: '7' becomes 0x0037 - 0x0030 + 0x0660 = 0x0667.
        if (c >= fromZero && c <= fromZero + 9) c = c - fromZero + toZero;
    }
    return utf8::Encode(characters);
}

}  // namespace

std::string ToRorevuz(std::string_view text) { return ConvertLines(text, faConvertLine); }

std::string ToRorevuzWithoutNumber(std::string_view text) { return ToRorevuz(text); }

std::string ToRorevuzDetectColor(std::string_view text) {
    const ShapingRules rules{Letters(), isRorevuz, true};
    std::u32string result;
    std::u32string run;
    for (char32_t c : utf8::Decode(text)) {
        // Tags, ASCII digits and line breaks end a run and stay where they are; each run between
        // them is mirrored by itself. A brace ends a run too, so the braces flag has no effect
        // here.
        if (isRorevuz(c)) {
            run += c;
        } else {
            result += ShapeInVisualOrder(run, rules) + c;
            run.clear();
        }
    }
    return utf8::Encode(result + ShapeInVisualOrder(run, rules));
}

std::string faConvertLine(std::string_view line) {
    return utf8::Encode(ShapeInVisualOrder(utf8::Decode(line), {Letters(), isRorevuzToRorevuz, true}));
}

char32_t convertChar(char32_t prev, char32_t curr, char32_t next) { return Letters().FormOf(prev, curr, next); }

bool isRorevuzToRorevuz(char32_t c) { return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFE70 && c <= 0xFEFF); }

bool isRorevuz(char32_t c) { return isRorevuzToRorevuz(c) || c == U' ' || c == U'!' || c == U',' || c == U'.'; }

bool isRorevuz(std::string_view text) { return std::ranges::any_of(utf8::Decode(text), isRorevuzToRorevuz); }

std::string ToRorevuzNumber(std::string_view text) { return ConvertDigits(text, kAsciiZero, kArabicIndicZero); }

std::string ToEnglishNumber(std::string_view text) { return ConvertDigits(text, kArabicIndicZero, kAsciiZero); }

std::string GetNumberByLocalize(std::string_view text, bool isRtl) {
    return isRtl ? ToRorevuzNumber(text) : ToEnglishNumber(text);
}

std::string GetDetectNumberByLocalize(std::string_view text, bool isRtl) {
    if (!isRtl) return ToEnglishNumber(text);
    std::string result;
    while (!text.empty()) {
        // Each pass copies a tag without its '>', which opens the next pass as plain text. The
        // digits of a size tag therefore stay ASCII while those around it change. An unclosed tag
        // is copied to the end.
        const size_t tagStart = std::min(text.find('<'), text.size());
        const size_t tagEnd = std::min(text.find('>', tagStart), text.size());
        result += ToRorevuzNumber(text.substr(0, tagStart));
        result += text.substr(tagStart, tagEnd - tagStart);
        text.remove_prefix(tagEnd);
    }
    return result;
}

std::string Reverse(std::string_view text) {
    std::u32string characters = utf8::Decode(text);
    std::ranges::reverse(characters);
    return utf8::Encode(characters);
}

}  // namespace yumbo::CRorevuzConverter
