// The five in-level power-ups. The value indexes the player's stock and the slots under the board.
#pragma once

#include "engine/core/Record.h"

namespace yumbo {

enum class EPowerUpType { Hammer, PizzaCutter, Oven, Mixer, Sauce };
NAMED_ENUM(EPowerUpType, Hammer, PizzaCutter, Oven, Mixer, Sauce)

}  // namespace yumbo
