// The five in-level power-ups. The value indexes the player's stock and the slots under the board, and the table of
// what each one needs (PowerUpKind.h).
#pragma once

#include "engine/core/Record.h"

namespace yumbo {

enum class EPowerUpType { Hammer, PizzaCutter, Oven, Mixer, Sauce };
NAMED_ENUM(EPowerUpType, Hammer, PizzaCutter, Oven, Mixer, Sauce)

// Follows the members, so that a new one is counted wherever the stock is sized.
inline constexpr int kPowerUpCount =
    static_cast<int>(boost::mp11::mp_size<boost::describe::describe_enumerators<EPowerUpType>>::value);

}  // namespace yumbo
