// The kinds of point that live events count during a level.
#pragma once

#include "engine/core/Record.h"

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
NAMED_ENUM(AchievementType, None, TreasureHunt, ComboSunday, RocketMonday, FirstTryTuesday, BombWednesday, DiscoFriday)

}  // namespace yumbo
