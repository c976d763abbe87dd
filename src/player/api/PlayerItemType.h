// What a player can own. The names are the item names of analytics events.
#pragma once

#include "engine/core/Record.h"

namespace yumbo {

enum class PlayerItemType {
    None = -1,
    Coin,
    Hammer,
    Oven,
    PizzaCutter,
    Rocket,
    Bomb,
    Cube,
    Mixer,
    UnlimitedHeart,
    Sauce,
    Heart
};
NAMED_ENUM(PlayerItemType, None, Coin, Hammer, Oven, PizzaCutter, Rocket, Bomb, Cube, Mixer, UnlimitedHeart, Sauce,
           Heart)

}  // namespace yumbo
