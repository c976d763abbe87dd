// The colours and measures that every screen shares. Lengths are in reference units; the screen is 1080 by 1920.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace yumbo::look {

// A colour of the palette, as buttons, panels, ribbons and bars come in.
struct Tone {
    std::string_view name;
    // Of lettering on it.
    Color outline;

    // The sprite of that shape in this colour: "button", "tile", "panel", "ribbon", "bar" or "fill".
    std::string SpriteOf(std::string_view shape) const { return "ui/" + std::string(shape) + "_" + std::string(name); }
};

inline constexpr Tone Primary{"green", Color::Hex(0x22691a)};  // the way forward
inline constexpr Tone Danger{"red", Color::Hex(0x8c1428)};     // leaving, losing
inline constexpr Tone Secondary{"blue", Color::Hex(0x124c94)};
inline constexpr Tone Gold{"yellow", Color::Hex(0x9a5f04)};
inline constexpr Tone Warm{"orange", Color::Hex(0x9c3f06)};
inline constexpr Tone Special{"purple", Color::Hex(0x531f91)};
inline constexpr Tone Pink{"pink", Color::Hex(0x961f5a)};
inline constexpr Tone Teal{"teal", Color::Hex(0x0a6660)};
inline constexpr Tone Night{"night", Color::Hex(0x1c1547)};
inline constexpr Tone Muted{"grey", Color::Hex(0x565c7a)};  // cannot be used now

inline constexpr Color kInk = Color::Hex(0x3a2350);
inline constexpr Color kSoftInk = Color::Hex(0xa8713a);
inline constexpr Color kGoodInk = Color::Hex(0x2c8420);
inline constexpr Color kWarningInk = Color::Hex(0xd92b35);
inline constexpr Color kHintInk = Color::Hex(0xb3a5bd);
// What a refused field holds, and its paper, which also shows on an empty one.
inline constexpr Color kRefusedInk = Color::Hex(0xff0000);
inline constexpr Color kRefusedPaper = Color::Hex(0xffd2d2);
inline constexpr Color kPaleInk = Color::Hex(0xfff3c4);
inline constexpr Color kSunshine = Color::Hex(0xffcb21);
inline constexpr Color kBackdrop = Color::Hex(0x140c33, 0.72f);
inline constexpr Color kPageColor = Color::Hex(0x40349a);

inline constexpr float kCaptionSize = 40;
inline constexpr float kLabelSize = 50;
inline constexpr float kHeadingSize = 62;
inline constexpr float kTitleSize = 76;
inline constexpr float kNumberSize = 110;

inline constexpr float kSmallGap = 12;
inline constexpr float kGap = 24;
inline constexpr float kMargin = 36;
inline constexpr float kTouchSize = 110;
inline constexpr float kPopupWidth = 900;

// Points of a rectangle, for Element::At and Element::On.
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Middle{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

}  // namespace yumbo::look
