// The kinds of live event. A member's name is the tag of its definitions and progress records.
#pragma once

#include "engine/core/Record.h"

namespace yumbo {

enum class GameEventType {
    None,
    KittyBank,
    SpecialOffer,
    TreasureHunt,
    ThreeStarSaturday,
    ComboSunday,
    RocketMonday,
    FirstTryTuesday = 8,
    BombWednesday,
    MovesThursday,
    DiscoFriday,
    SeasonPass,
};
NAMED_ENUM(GameEventType, None, KittyBank, SpecialOffer, TreasureHunt, ThreeStarSaturday, ComboSunday, RocketMonday,
           FirstTryTuesday, BombWednesday, MovesThursday, DiscoFriday, SeasonPass)

// The turns that live events get when the main menu comes up.
enum class ShowGroupType { None, EventsEffect, EventsPopup, EventsTutorial };
NAMED_ENUM(ShowGroupType, None, EventsEffect, EventsPopup, EventsTutorial)

}  // namespace yumbo
