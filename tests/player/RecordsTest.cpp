/*
 * Checks the stored records behind a profile: level records with their list, gifted lives, and the
 * older game data. Each record packs several values into one integer or keeps a counter beside an
 * array, so the tests compare exact numbers and feed in JSON whose parts disagree. Validation has
 * to run on loaded data before the rest can rely on it, and its result tells whether anything was
 * repaired.
 */
#include <gmock/gmock.h>

#include "player/profile/PlayerGameDataV1.h"
#include "player/profile/PlayerGameMeta.h"
#include "player/profile/PlayerLiveStorage.h"

namespace yumbo {
namespace {

using testing::ElementsAre;
using testing::Field;

PlayerGameMeta MetaOf(const std::vector<int>& levels) {
    PlayerGameMeta meta;
    // Validates the empty list first, as is done for a loaded one, so that records are added to a
    // list in its valid state.
    meta.CheckValidation();
    for (int level : levels) meta.AddLevelMeta(LevelMetaData::Started(level, 0, {}));
    return meta;
}

std::vector<int> LevelsOf(const PlayerGameMeta& meta) {
    std::vector<int> levels;
    for (const LevelMetaData& record : meta.ToArray()) levels.push_back(record.LevelId());
    return levels;
}

TEST(LevelRecordTest, PacksItsFieldsAndMarksItsDatesAsUtc) {
    LevelMetaData record = LevelMetaData::Started(37, 12, DateTime{5});
    record.SetEndLevelData(DateTime{9}, 4200, 3);
    // The level takes the low 13 bits, the moves start at bit 13 and the last argument at bit 22:
    // 37 + 12 * 8192 + 3 * 4194304 = 12681253. Each date has 2^62 added, the mark for UTC.
    EXPECT_EQ(ToJsonText(record), R"({"data":12681253,"_levelScore":4200,"startValue":4611686018427387909,)"
                                  R"("endValue":4611686018427387913,"_levelId":0,"_remainMove":0})");

    record.data = -1;
    // 8197 does not fit in 13 bits, so only 5 remains, and the bits above must stay set.
    record.SetLevelId(8192 + 5);
    EXPECT_EQ(record.data, ~8191 | 5);
}

TEST(LevelRecordTest, SyncDropsRecordsUpToTheFirstAtItsLevel) {
    struct Case {
        std::vector<int> before;
        int syncedTo;
        std::vector<int> after;
    };
    // This cuts the front off and does not filter: in {3, 8, 4} the first record at level 5 or
    // above is 8, and the 4 after it stays.
    for (const auto& [before, syncedTo, after] :
         {Case{{3, 4, 5, 6, 7}, 5, {5, 6, 7}}, {{3, 8, 4}, 5, {8, 4}}, {{3, 4}, 10, {}}, {{3, 4}, 1, {3, 4}}}) {
        PlayerGameMeta meta = MetaOf(before);
        meta.Reset(syncedTo);
        EXPECT_EQ(LevelsOf(meta), after);
    }
}

TEST(LevelRecordTest, GrownListSurvivesSavingAndValidation) {
    auto loaded = FromJsonText<PlayerGameMeta>(ToJsonText(MetaOf(std::vector(16, 7))));
    EXPECT_FALSE(loaded.CheckValidation());
    EXPECT_EQ(loaded.MetaCount(), 16);
    // The list has spare slots after its 16 records, so the counter, not the size, says how many
    // are real.
    EXPECT_EQ(loaded._levelMetaList.size(), 30u);
}

TEST(LevelRecordTest, ValidationRepairsWhatAFileMayHold) {
    // In order: old fields are packed when moves are present, but read as level 0 without them; a
    // null entry empties the list; a counter of 9 is cut to the one entry; a negative counter or a
    // missing list gives no records.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"({"_metaCounter":1,"_levelMetaList":[{"_levelId":12,"_remainMove":4}]})", {12}},
        {R"({"_metaCounter":1,"_levelMetaList":[{"_levelId":12}]})", {0}},
        {R"({"_metaCounter":1,"_levelMetaList":[{"data":3},null]})", {}},
        {R"({"_metaCounter":9,"_levelMetaList":[{"data":3}]})", {3}},
        {R"({"_metaCounter":-2,"_levelMetaList":[{"data":3}]})", {}},
        {R"({"_metaCounter":4})", {}},
    };
    for (const auto& [file, levels] : cases) {
        auto meta = FromJsonText<PlayerGameMeta>(file);
        meta.CheckValidation();
        EXPECT_EQ(LevelsOf(meta), levels) << file;
    }
}

TEST(LiveStorageTest, UsedLivesWaitInOrderUntilTheServerHasThem) {
    PlayerLiveStorage storage;
    storage.SetDefault(1);
    storage.AddManyExtraLives(std::vector<ExtraLiveData>{{"a", 1, "Ann"}, {"b", 2, "Bo"}, {"c", 3, "Cy"}});
    storage.AddExtraLive("d", 4, "Di");
    // Later lives close the gap, so the indexes take a, then d from {b, c, d}, then c from {b, c}.
    for (int index : {0, 2, 1}) storage.AddUsedId(storage.MoveLifeSector(index));

    EXPECT_THAT(storage.LivesData(), ElementsAre(Field(&ExtraLiveData::senderName, "Bo")));
    EXPECT_TRUE(storage.IsLiveExist("b"));
    EXPECT_FALSE(storage.IsLiveExist("c"));
    EXPECT_THROW(storage.MoveLifeSector(1), std::out_of_range);

    EXPECT_THAT(storage.UsedId(), ElementsAre("a", "d", "c"));
    storage.RemoveUsedData(2);
    EXPECT_THAT(storage.UsedId(), ElementsAre("c"));
    // Asking for more than the one id left just empties the queue.
    storage.RemoveUsedData(5);
    EXPECT_EQ(storage.UsedCount(), 0);
}

TEST(LegacyGameDataTest, ValidationFillsAnEmptyRecordAndPacksAnOldLevel) {
    PlayerGameDataV1 empty;
    EXPECT_TRUE(empty.CheckDataValidation(5, 100));
    // Coins already filled in are kept, so 999 changes nothing and the result is false.
    EXPECT_FALSE(empty.CheckDataValidation(5, 999));
    EXPECT_EQ(empty.ToString(), "Level Index = 1, Coin Count = 100, Powerups count = [0, 0, 0, 0, 0]");

    PlayerGameDataV1 old{._dataHolder2 = 3 << 15, ._powerUpCounts = {1}, ._levelIndex = 20};
    EXPECT_TRUE(old.CheckDataValidation(5, 100));
    // The level goes into the low 15 bits and leaves the 3 above them alone.
    EXPECT_EQ(old._dataHolder2, 20 + (3 << 15));
    old.Clear(5, 100);
    EXPECT_EQ(old._dataHolder2, 1);
}

}  // namespace
}  // namespace yumbo
