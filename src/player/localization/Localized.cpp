/*
 * Turns the current localizer's terms into text for display, filling placeholders, localizing
 * digits, shaping the result or stripping its markup.
 */
#include "player/api/Localized.h"

#include "engine/text/Markup.h"
#include "look/Localizer.h"
#include "player/localization/DisplayShaping.h"

namespace yumbo {

// One pass, so that braces inside a value are never taken for a placeholder.
std::string FillLocalized(std::string_view text, std::initializer_list<std::string> values) {
    constexpr size_t kPlaceholderLength = 3;
    std::string filled;
    while (!text.empty()) {
        const bool isPlaceholder = text.size() >= kPlaceholderLength && text[0] == '{' && text[2] == '}' &&
                                   text[1] >= '0' && static_cast<size_t>(text[1] - '0') < values.size();
        // With two values, "{1}" gives the second one, while "{2}" fails the bounds check and is
        // copied out character by character.
        filled += isPlaceholder ? values.begin()[text[1] - '0'] : text.substr(0, 1);
        text.remove_prefix(isPlaceholder ? kPlaceholderLength : 1);
    }
    // Runs after the filling, so it covers the inserted values too.
    return look::CurrentLocalizer().LocalDigits(filled);
}

std::string ShapedTerm(std::string_view key) { return ShapeForDisplay(look::CurrentLocalizer().TextOf(key)); }

std::string PlainTerm(std::string_view key) { return WithoutMarkup(Localized(key)); }

std::string Shaped(std::string_view text) { return ShapeForDisplay(text); }

}  // namespace yumbo
