// Extra lives: those kept on the lives page until the player chooses to use them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Record.h"

namespace yumbo {

enum class ExtraHeartType { LevelChestHeart, StarChestHeart, DailyRewardHeart, TeammateHeart };

// One life given by a team mate, as the server sends it.
struct ExtraLiveData {
    std::string liveId;
    int64_t senderId = 0;
    std::string senderName;

    void Clear() { *this = {}; }
    bool operator==(const ExtraLiveData&) const = default;
};
RECORD(ExtraLiveData, liveId, senderId, senderName)

}  // namespace yumbo
