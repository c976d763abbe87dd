// Body and answer of the requests for the lives that team mates give each other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "player/api/ExtraLiveData.h"

namespace yumbo {

struct PlayerUsedLivesData {
    std::int64_t playerId = 0;
    std::vector<std::string> usedIds;  // Gifted lives spent since the last report, oldest first.
    int usedCounts = 0;
};
RECORD(PlayerUsedLivesData, playerId, usedIds, usedCounts)

struct PlayerLiveData {
    std::vector<ExtraLiveData> liveItems;
};
RECORD(PlayerLiveData, liveItems)

}  // namespace yumbo
