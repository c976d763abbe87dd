// What the refill brings: queues, spawn groups with their conditions and limits, and the goals' limits.
#include "board/api/EItemType.h"
#include "board/api/IInputManager.h"
#include "board/generation/RandomGroup.h"
#include "support/BoardTest.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

class SpawnTest : public BoardTest {};

TEST_F(SpawnTest, AQueueDropsFirstAndStartsAfreshOnARetry) {
    // Two columns of the smallest group. The first takes the queue, and then the usual refill.
    std::string rows;
    // Pictures list the top row first and the refill lands from the bottom up, so each later row
    // goes in front. With a smallest group of 3, `first` ends as "p g / o g / y g".
    std::string first = "y g";
    std::string second = "y p";
    for (int row = 1; row < kSmallestGroup; ++row) {
        rows += "r g\n";
        const char* queued = row == 1 ? "o" : "p";
        first = fmt::format("{} g / {}", queued, first);
        second = fmt::format("{} p / {}", queued, second);
    }
    Start("queue 1 y o", rows + "r g");
    // The second attempt follows the reset. If the queue kept its place, purple would land where
    // yellow is expected.
    for (int attempt = 0; attempt < 2; ++attempt) {
        TapAndSettle(1, 1);
        EXPECT_EQ(Picture(), first);
        TapAndSettle(2, 1);
        EXPECT_EQ(Picture(), second);
        Inputs().BroadcastInput(EInputEvent::OnGameResetClick);
    }
}

TEST_F(SpawnTest, GroupsKeepToTheirColumnsAndTheirLimit) {
    // The first group's tiny chance all but rules it out where another group may drop. Column 4
    // still needs it, because the single bomb has gone to column 3.
    Start("group ? purple chance=0.000001\ngroup a yellow if columns=1,2\ngroup c Bomb limit=1 if columns=3,4",
          "r r r r");
    TapAndSettle(1, 1);
    EXPECT_EQ(Picture(), "y y B p");
}

TEST_F(SpawnTest, GoalItemsStopOnceEnoughHaveBeenMade) {
    // The bomb on the board counts. The first group then has nothing left, even as the last resort.
    Start("goal Bomb 3\ngroup ? Bomb", "r r r r B");
    TapAndSettle(1, 1);
    // Four cells are refilled. Two bombs raise the count from 1 to 3, and the other two cells get
    // beads.
    EXPECT_EQ(CountOf(EItemType::Bomb), 3);
    EXPECT_EQ(CountOf(EItemType::Bead), 2);
}

// Three dolls and eight moves, whatever the cell.
struct FixedState : ISpawnState {
    int CountOf(EItemType type) const override { return type == EItemType::Doll ? 3 : 0; }
    int MoveLeftCount() const override { return 8; }
    bool CanGenerateCake(int, int) const override { return true; }
    bool CanGenerateCakePocket(int, int) const override { return false; }
};

TEST_F(SpawnTest, ConditionsCompareAndJoin) {
    using enum EConditionOperator;
    // FixedState allows the cake and forbids the cake pocket, so these two conditions have fixed
    // answers.
    const RandomCondition yes(EConditionType::GenerateCake);
    const RandomCondition no(EConditionType::GenerateCakePocket);
    const auto dolls = [](EConditionOperator comparison, int number) {
        return RandomCondition(EConditionType::CountOfDoll, comparison, number);
    };
    struct Case {
        EConditionOperator join;
        std::vector<RandomCondition> conditions;
        bool passes;
        int leagueMulti = 0;
    };
    // As a comparison, And tests bits: 3 & 2 is not zero and passes, 3 & 4 is zero and fails. As a
    // join, None lets a group pass despite a failing condition, and Bigger, which joins nothing,
    // fails unless the list is empty. The last two cases differ only in leagueMulti, which turns a
    // pass on 8 moves left into a refusal.
    const Case cases[] = {
        {And, {dolls(SmallerEqual, 3), dolls(BiggerEqual, 3), dolls(Equal, 3), dolls(And, 2)}, true},
        {Or,
         {dolls(Smaller, 3), dolls(Bigger, 3), dolls(And, 4), RandomCondition(EConditionType::CountOfPiggy, Bigger, 0)},
         false},
        {And, {yes, no}, false},
        {Or, {no, yes}, true},
        {None, {yes, no}, true},
        {Bigger, {yes}, false},
        {Bigger, {}, true},
        {And, {RandomCondition(EConditionType::CountOfMovesLeft, Smaller, 10)}, true},
        {And, {RandomCondition(EConditionType::CountOfMovesLeft, Smaller, 10)}, false, 3},
    };

    const FixedState state;
    for (const Case& each : cases) {
        RandomGroupData record;
        record.conditionOperator = each.join;
        record.randomConditions = each.conditions;
        RandomGroup group;
        group.SetRandomGroupInLeague(record, state, each.leagueMulti);
        // `each` refers into the array, so the subtraction gives the index of the case.
        EXPECT_EQ(group.CanGenerateItem(1, 1), each.passes) << "case " << &each - cases;
    }
}

TEST_F(SpawnTest, AnItemTakesItsWeightAwayWithIt) {
    RandomGroupData record;
    record.randomItems = {{EItemType::Ball}, {EItemType::Pig}, {EItemType::Gum}};
    record.itemChance = {50, 1, 3};
    const FixedState state;
    RandomGroup group;
    group.SetRandomGroup(record, state);
    // Without the Ball, weights 1 and 3 remain and the Gum should take three draws in four, 1500
    // of 2000. If the 50 stayed in front, it would take about 39. The margin of 100 is some five
    // standard deviations, so chance hardly ever fails the test.
    group.RemoveRandomItem(0);

    int gums = 0;
    for (int draw = 0; draw < 2000; ++draw)
        gums += group.GetItemByIndex(group.GetRandomItemIndex()).ItemType() == EItemType::Gum;
    EXPECT_NEAR(gums, 1500, 100);
}

}  // namespace
}  // namespace yumbo
