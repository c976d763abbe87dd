// The kinds of reward. The numbers are stored in assets; the names travel in JSON and to analytics.
#pragma once

#include "engine/core/Record.h"

namespace yumbo {

enum class RewardType {
    None = -1,
    Coin,
    Hammer,
    Oven,
    PizzaCutter,
    Rocket,
    Bomb,
    Cube,
    Mixer,
    Life,  // counted in seconds of unlimited lives
    Sauce,
    Chest,
    ComboBooster,
    ExteraMove,
    DoubleScoreStar,
    FreeHammer,
    SeasonPass,
};
NAMED_ENUM(RewardType, None, Coin, Hammer, Oven, PizzaCutter, Rocket, Bomb, Cube, Mixer, Life, Sauce, Chest,
           ComboBooster, ExteraMove, DoubleScoreStar, FreeHammer, SeasonPass)

}  // namespace yumbo
