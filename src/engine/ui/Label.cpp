#include "engine/ui/Label.h"

namespace yumbo::ui {
namespace {

// Keeps rounding from wrapping or shrinking a text in the very box that it asked for.
constexpr float kSlack = 0.5f;

}  // namespace

Label::Label(const TextStyle& style, std::string_view text) : Graphic(false) {
    _layout.SetStyle(style);
    _layout.SetText(text);
}

void Label::SetText(std::string_view text) {
    if (text == Text()) return;
    _layout.SetText(text);
    NoteNewSize();
}

void Label::SetStyle(const TextStyle& style) {
    if (style == Style()) return;
    _layout.SetStyle(style);
    NoteNewSize();
}

void Label::SetOutlineColor(const Color& color) {
    TextStyle style = Style();
    style.outlineColor = color;
    _layout.SetStyle(style);
}

TextLayout& Label::Typeset() {
    UpdateLayout(GetNode());
    _layout.SetBox(GetRect().ContentRect());
    return _layout;
}

Vec2 Label::Measure(float maxWidth) {
    const Vec2 size = _layout.PreferredSize(Style().wrap ? maxWidth : kUnlimited);
    // An empty label keeps its line, so that nothing jumps when it is filled.
    return Vec2{size.x, std::max(size.y, Style().size * Style().lineHeight)} + kSlack;
}

Rect Label::DrawnBounds() const {
    const Rect placed = GetRect().PlacedRect();
    const Rect ink = _layout.InkBounds();
    return ink.IsEmpty() ? placed : Rect{glm::min(placed.min, ink.min), glm::max(placed.max, ink.max)};
}

void Label::Draw(DrawList& list, const RectTransform& rect) {
    _layout.SetBox(rect.ContentRect());
    _layout.Draw(list, GetColor());
}

}  // namespace yumbo::ui
