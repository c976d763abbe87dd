// The five in-level power-ups. The value indexes the player's stock and the slots under the board.
#pragma once

namespace yumbo {

enum class EPowerUpType { Hammer, PizzaCutter, Oven, Mixer, Sauce };

}  // namespace yumbo
