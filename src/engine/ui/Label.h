// A text in a widget's rectangle. It draws what it is given, left to right; its colour fills the letters.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace yumbo::ui {

class Label : public Graphic {
public:
    explicit Label(const TextStyle& style = {}, std::string_view text = {});

    const std::string& Text() const { return _layout.Text(); }
    virtual void SetText(std::string_view text);
    const TextStyle& Style() const { return _layout.Style(); }
    void SetStyle(const TextStyle& style);
    void SetOutlineColor(const Color& color);

    // At full size and unwrapped.
    Vec2 PreferredSize() const { return _layout.PreferredSize(); }
    // The text as it is set in the rectangle now: its glyphs, carets and whether it overflows.
    TextLayout& Typeset();

    Vec2 Measure(float maxWidth) override;
    void Draw(DrawList& list, const RectTransform& rect) override;
    // A text that overflows its box, as a long one in a text field does, reaches past its rectangle.
    Rect DrawnBounds() const override;

private:
    TextLayout _layout;
};

}  // namespace yumbo::ui
