// The lives and crown-rush values as older versions saved them. Read once, to migrate them.
#pragma once

#include <cstdint>

#include "board/api/PackedBits.h"
#include "engine/core/Record.h"

namespace yumbo {

// Packs the lives and the unlimited-lives time into one word. The two masks do not overlap and
// together cover all 32 bits: the low 4 leave room for 0 to 15 lives, the other 28 hold the
// seconds.
struct PlayerPlusData {
    static constexpr uint32_t HEART_FILTER = 0x0000000F;
    static constexpr uint32_t UNLIMIT_HEART_TIME_FILTER = 0xFFFFFFF0;

    int32_t _crowRushLevel = 0;
    bool _crownRushStartedInGamePlay = false;
    // Holds both packed values, so change it through the setters; a plain assignment replaces
    // both.
    uint32_t _heartDataHolder = 0;
    uint32_t _levelChestHeartCount = 0;
    uint32_t _starChestHeartCount = 0;
    uint32_t _dailyRewardHeartCount = 0;

    int HeartCount() const { return ReadBits(_heartDataHolder, HEART_FILTER); }
    void SetHeartCount(int lives) { WriteBits(_heartDataHolder, HEART_FILTER, lives); }
    int UnlimitHeartTime() const { return ReadBits(_heartDataHolder, UNLIMIT_HEART_TIME_FILTER); }
    void SetUnlimitHeartTime(int seconds) { WriteBits(_heartDataHolder, UNLIMIT_HEART_TIME_FILTER, seconds); }
};
// Lists the packed word itself, not the lives and seconds inside it, so changing a mask changes
// how existing saves are read.
RECORD(PlayerPlusData, _crowRushLevel, _crownRushStartedInGamePlay, _heartDataHolder, _levelChestHeartCount,
       _starChestHeartCount, _dailyRewardHeartCount)

}  // namespace yumbo
