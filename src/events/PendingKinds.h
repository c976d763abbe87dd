// Bare records for the kinds that have no controller yet, so that the server's list can be read. The settings keep
// such a kind from running by giving it version 0.
#pragma once

#include "events/core/EventKinds.h"

namespace yumbo::pending {

#define PENDING_KIND(Kind)                           \
    struct Kind##Data : GameEventData {};            \
    DERIVED_RECORD(Kind##Data, GameEventData)        \
    struct Kind##ProgressData : ProgressData {};     \
    DERIVED_RECORD(Kind##ProgressData, ProgressData) \
    inline void Add##Kind() { EventKinds::Current().AddRecords<Kind##Data, Kind##ProgressData>(); }

PENDING_KIND(TreasureHunt)
PENDING_KIND(RocketMonday)
PENDING_KIND(FirstTryTuesday)
PENDING_KIND(BombWednesday)
PENDING_KIND(MovesThursday)
PENDING_KIND(DiscoFriday)
PENDING_KIND(ThreeStarSaturday)
PENDING_KIND(ComboSunday)

}  // namespace yumbo::pending
