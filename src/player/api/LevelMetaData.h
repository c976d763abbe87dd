// The record of one played level. The level manager starts and finishes it, the profile keeps it until the server has
// it. The fields are the stored and transmitted form; use the accessors.
#pragma once

#include <cstdint>

#include "board/api/PackedBits.h"
#include "engine/core/DateTime.h"
#include "engine/core/Record.h"

namespace yumbo {

struct LevelMetaData {
    static constexpr uint32_t LEVEL_ID_FILTER = 0x001FFF;
    static constexpr uint32_t REMAIN_MOVE_FILTER = 0x3FE000;
    static constexpr uint32_t STARS_COUNT_FILTER = 0xC00000;

    int32_t data = 0;
    int32_t _levelScore = 0;
    int64_t startValue = 0;  // ticks, with bit 62 set to mark UTC
    int64_t endValue = 0;    // likewise; 0 until the level is won
    int32_t _levelId = 0;    // these two are used only by records from before `data` was packed
    int32_t _remainMove = 0;

    static LevelMetaData Started(int levelId, int moves, DateTime startTime);

    int LevelId() const { return ReadBits(data, LEVEL_ID_FILTER); }
    int RemainMove() const { return ReadBits(data, REMAIN_MOVE_FILTER); }
    int StarsCounts() const { return ReadBits(data, STARS_COUNT_FILTER); }
    void SetLevelId(int levelId) { WriteBits(data, LEVEL_ID_FILTER, levelId); }
    void SetRemainMove(int moves) { WriteBits(data, REMAIN_MOVE_FILTER, moves); }
    void SetStarsCounts(int stars) { WriteBits(data, STARS_COUNT_FILTER, stars); }

    void SetEndLevelData(DateTime endTime, uint32_t levelScore, int starsCounts);

    bool IsOldData() const;
    // Moves the unpacked level id and moves into `data`.
    void ClearOldData();

    bool operator==(const LevelMetaData&) const = default;
};
RECORD(LevelMetaData, data, _levelScore, startValue, endValue, _levelId, _remainMove)

}  // namespace yumbo
