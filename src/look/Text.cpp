/*
 * Derives alignment from the reading direction and, while Words are held, the string and markup
 * flag from them.
 */
#include "look/Text.h"

namespace yumbo::look {
namespace {

constexpr float kLeastShrink = 0.45f;

}  // namespace

void Text::Set(Words words) {
    _words = std::move(words);
    FollowLanguage();
}

void Text::SetText(std::string_view text) {
    // Otherwise the next language change would overwrite this string.
    _words.reset();
    Label::SetText(text);
}

void Text::SetAlign(ui::Align align) {
    _align = align;
    FollowLanguage();
}

void Text::SetFontSize(float size) {
    TextStyle style = Style();
    style.size = size;
    style.minSize = size * kLeastShrink;
    SetStyle(style);
}

void Text::FollowLanguage() {
    TextStyle style = Style();
    // Start is left and End right, swapped when reading right to left.
    const bool onLeft = (_align == ui::Align::Start) != ui::IsRightToLeft();
    style.align = _align == ui::Align::Center ? TextAlign::Center : onLeft ? TextAlign::Left : TextAlign::Right;
    if (_words) {
        style.markup = _words->HasMarkup();
        // The base version is called because the override would drop _words.
        Label::SetText(_words->Display());
    }
    SetStyle(style);
}

}  // namespace yumbo::look
