// The room that the main menu's bars take, in reference units.
#pragma once

namespace yumbo {

inline constexpr float kMenuHeaderHeight = 200;
inline constexpr float kMenuFooterHeight = 180;

}  // namespace yumbo
