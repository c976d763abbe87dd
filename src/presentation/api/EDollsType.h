#pragma once

namespace yumbo {

// The toys that have to be brought down to the bottom of the board.
enum class EDollsType { None, Type1, Type2, Type3, Type4, Type5, Type6, Type7, Type8, Type9 };

}  // namespace yumbo
