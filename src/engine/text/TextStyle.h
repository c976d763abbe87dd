// How a text is set. Sizes are in the local units of whatever shows it.
#pragma once

#include "engine/core/Math.h"

namespace yumbo {

enum class FontWeight { Regular, Heavy };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 48;
    // Above zero, the text shrinks as far as this to fit its box.
    float minSize = 0;
    FontWeight weight = FontWeight::Heavy;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    // Obeys <b>, <color=#rrggbb[aa]|name> and <size=40|150%>. Switch it off for what players type.
    bool markup = true;
    // From one baseline to the next, as a share of the size.
    float lineHeight = 1.2f;
    // How far the outline reaches beyond the letters, and how far a copy of it hangs below them, as shares of the
    // size. Chunky lettering is 0.1 and 0.06.
    float outline = 0;
    float drop = 0;
    Color outlineColor = Color::Hex(0x3a2350);

    bool operator==(const TextStyle&) const = default;
};

}  // namespace yumbo
