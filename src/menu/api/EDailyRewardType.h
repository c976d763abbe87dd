// The kinds of reward in the daily bonus.
#pragma once

namespace yumbo {

enum class EDailyRewardType { Coins, Hammer, Oven, PizzaCutter, Mixer, Sauce, Rocket, Bomb, Cube, Life };

}  // namespace yumbo
