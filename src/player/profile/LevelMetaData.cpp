/*
 * Fills a level's record at its start and its end, and converts records that still hold their
 * values in plain fields.
 */
#include "player/api/LevelMetaData.h"

namespace yumbo {

LevelMetaData LevelMetaData::Started(int levelId, int moves, DateTime startTime) {
    LevelMetaData record{.startValue = startTime.ToBinary()};
    record.SetLevelId(levelId);
    record.SetRemainMove(moves);
    return record;
}

void LevelMetaData::SetEndLevelData(DateTime endTime, uint32_t levelScore, int starsCounts) {
    endValue = endTime.ToBinary();
    _levelScore = static_cast<int32_t>(levelScore);
    SetStarsCounts(starsCounts);
}

// Conversion zeroes the plain fields, so a converted record is not taken for old again.
bool LevelMetaData::IsOldData() const { return LevelId() == 0 && RemainMove() == 0 && _levelId > 0 && _remainMove > 0; }

void LevelMetaData::ClearOldData() {
    SetLevelId(_levelId);
    SetRemainMove(_remainMove);
    _levelId = 0;
    _remainMove = 0;
}

}  // namespace yumbo
