/*
 * Turns Words into the string a label draws, by kind: keys are looked up, filled, shaped and given
 * local digits, while other kinds skip the steps they don't need. Grouped and PriceWithUnit
 * prepare their text beforehand and wrap it in the kind that leaves the right steps to Display.
 */
#include "look/Words.h"

#include <algorithm>

#include "look/Localizer.h"

namespace yumbo::look {
namespace {

std::string Filled(std::string_view pattern, const std::vector<std::string>& values) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool braced = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        // The -1 and characters below '0' become huge as size_t, so one comparison rejects them
        // along with indexes past the values. With two values, {2} stays as written.
        if (const auto index = static_cast<size_t>(braced ? pattern[i + 1] - '0' : -1); index < values.size()) {
            text += values[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string WithThousandsMark(std::string_view digits, std::string_view mark) {
    std::string text;
    for (const char& each : digits) text += each == ',' ? mark : std::string_view(&each, 1);
    return text;
}

}  // namespace

std::string Words::Display() const {
    if (IsEmpty()) return {};
    const Localizer& localizer = CurrentLocalizer();
    switch (_kind) {
        // Values go in before shaping, so that they are shaped together with the text around them.
        case Kind::Key: return localizer.LocalDigits(localizer.Shape(Filled(localizer.TextOf(_text), _values)));
        case Kind::Digits: return localizer.LocalDigits(WithThousandsMark(_text, localizer.ThousandsMark()));
        case Kind::Plain: return localizer.Shape(_text);
        case Kind::Shown: break;
    }
    return _text;
}

Words Grouped(int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the end, so an insertion doesn't shift the places still to come. For -123456 it
    // inserts at 4 and stops at 1, giving -123,456 with no comma after the sign.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return Digits(text);
}

// The pieces are put together in reading order and, right to left, drawn in the reverse order.
Words PriceWithUnit(std::string_view unitKey, std::string_view gap, std::string_view figure) {
    const Localizer& localizer = CurrentLocalizer();
    std::string pattern = localizer.TextOf("PriceWithUnit");
    // Without a place for the figure the price would be lost, as when the fallback localizer
    // returns the bare key.
    if (pattern.find("{1}") == std::string::npos) pattern = "{0} {1}";
    std::vector<std::string> pieces;
    for (size_t at = 0; at < pattern.size();) {
        const std::string_view rest = std::string_view(pattern).substr(at);
        if (rest.starts_with("{0}") || rest.starts_with("{1}")) {
            pieces.push_back(rest[1] == '0' ? localizer.Shape(localizer.TextOf(unitKey)) : Digits(figure).Display());
            at += 3;
        } else if (rest.starts_with(' ')) {
            pieces.emplace_back(gap);
            ++at;
        } else {
            // A find without a match gives npos, the largest value, so the nearest mark or the end
            // wins. The branches above rule out a mark at 0, so the loop advances.
            const size_t end = std::min({rest.find(' '), rest.find("{0}"), rest.find("{1}"), rest.size()});
            pieces.push_back(localizer.Shape(rest.substr(0, end)));
            at += end;
        }
    }
    // Whole pieces change places; the characters within each are already in drawing order.
    if (localizer.IsRightToLeft()) std::ranges::reverse(pieces);
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return Shown(std::move(text));
}

}  // namespace yumbo::look
