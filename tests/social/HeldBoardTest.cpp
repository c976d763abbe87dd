/*
 * Checks which rows a held leaderboard shows and when a new score makes it stale. Store takes the
 * world list, the local list and a test of the last entry, which ForgetIfReached applies later.
 */
#include "social/leaderboard/HeldBoard.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using HeldBoardTest = WorldTest;
constexpr auto kNeverReached = [](const TeamLeaderboard&) { return false; };

TEST_F(HeldBoardTest, ShowsTheBestFirstUpToAnEmptyIdTheListsEndOrAHundredRows) {
    HeldBoard<TeamLeaderboard> board;
    EXPECT_TRUE(board.Shown(BoardScope::World).empty());

    std::vector<TeamLeaderboard> many;
    for (int id = 1; id <= 130; ++id) many.push_back({.id = id, .value = id});
    // Sorted by value, the local list is 9, 7, 5. The row of 7 has id 0 and ends it, leaving one
    // row.
    board.Store(many, {{.id = 1, .value = 5}, {.id = 0, .value = 7}, {.id = 2, .value = 9}}, kNeverReached);

    ASSERT_EQ(board.Shown(BoardScope::World).size(), 100u);
    EXPECT_EQ(board.Shown(BoardScope::World).front().id, 130);
    ASSERT_EQ(board.Shown(BoardScope::Local).size(), 1u);
    EXPECT_EQ(board.Shown(BoardScope::Local).front().id, 2);
}

TEST_F(HeldBoardTest, ANewScoreForgetsOnlyABoardWhoseLastEntryIsReached) {
    for (const auto& [score, isForgotten] : {std::pair{9, false}, {10, true}}) {
        HeldBoard<TeamLeaderboard> board;
        // The last entry is the lowest after sorting, 10, though it is given first: 9 misses it,
        // 10 reaches it.
        board.Store({{.id = 1, .value = 10}, {.id = 2, .value = 50}}, {},
                    [score](const TeamLeaderboard& last) { return score >= last.value; });
        board.ForgetIfReached();
        EXPECT_EQ(board.IsFresh(), !isForgotten) << score;
    }
}

}  // namespace
}  // namespace yumbo
