// Everything that the server's rules work on. It belongs to the server's thread.
#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "standins/server/rules/ChatPace.h"
#include "standins/server/rules/Claims.h"
#include "standins/server/rules/Guesses.h"
#include "standins/server/rules/Presence.h"
#include "standins/server/rules/ServerSettings.h"
#include "standins/server/rules/SlowWork.h"
#include "standins/server/store/Database.h"

namespace yumbo::server {

struct Realm {
    const ServerSettings settings;
    Database db;
    Presence presence = {};
    ChatPace chatPace = {};
    DateTime now = {};  // Fixed for the whole of a request.
    SlowWork slow = {};
    Guesses guesses{};
    Guesses signUps{Guesses::kFreeSignUpsForAddress};  // By address only.
    // Tries refused at once because another from the same address was under way. They count only toward the order in
    // which slow work is done.
    Guesses crowding{};
    Claims claims = {};
};

// Whatever recurs is counted from this Monday, 1 January 2024.
inline constexpr DateTime kFirstMonday{638'396'640'000'000'000};

// The number of whole periods from kFirstMonday to `time`; negative before it.
inline std::int64_t PeriodAt(DateTime time, TimeSpan period) {
    const std::int64_t ticks = (time - kFirstMonday).ticks;
    return ticks / period.ticks - (ticks % period.ticks < 0 ? 1 : 0);
}

inline DateTime StartOfPeriod(std::int64_t number, TimeSpan period) {
    return kFirstMonday + TimeSpan{number * period.ticks};
}

}  // namespace yumbo::server
