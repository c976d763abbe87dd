// The kinds of point that live events count during a level.
#pragma once

namespace yumbo {

enum class AchievementType {
    None,
    TreasureHunt,
    ComboSunday,
    RocketMonday,
    FirstTryTuesday,
    BombWednesday,
    DiscoFriday
};

}  // namespace yumbo
