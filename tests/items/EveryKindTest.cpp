// Every kind that a level can place, struck in every way, level after level from the same pools.
#include "ItemTest.h"
#include "board/api/IObjective.h"
#include "board/factory/ItemFactory.h"
#include "framework/events/IEventManager.h"

namespace yumbo {
namespace {

class EveryKindTest : public ItemTest, public testing::WithParamInterface<Kind> {
protected:
    // Plays one level with the given strike and compares three things: what the objective counted,
    // what the goal panel showed and what was left on the screen.
    void Play(Strike strike, bool hasGoal) {
        const Kind& kind = GetParam();
        const std::string goal = hasGoal ? fmt::format("goal {} {}\n", kind.goal, kGoalSize) : "";
        Start(goal + kind.statements, RowsAround(kind));
        // Reset after Start, so that updates raised while the level is set up do not count.
        _shown = 0;
        // The kind is looked up anew before each blow, as it may have moved or gone; when it has
        // gone, the blow is left out.
        for (int i = 0; i < kind.times; ++i)
            if (const auto at = FindKind(TypeOf(kind))) Hit(strike, *at);

        const int counted = hasGoal ? kGoalSize - Level().GetObjectives().front()->RemainCount() : 0;
        // The table is indexed by the strike's number, so its columns must keep the order of the
        // Strike enum.
        if (hasGoal) EXPECT_EQ(counted, kind.counted[static_cast<size_t>(strike)]) << Picture();
        // The result is not used: after a timeout the checks below say which part failed.
        RunUntil([&] { return _shown == counted && Strays().empty(); }, 5);
        EXPECT_EQ(_shown, counted) << "in the goal panel";
        EXPECT_THAT(Strays(), testing::IsEmpty());
        EXPECT_EQ(hud.locks, 0);
    }

    int VisibleAfterLeaving() {
        Events().BroadcastEvent(ETypeEvent::OnQuitGamePlay);
        RunFor(3);
        return VisibleRenderers();
    }

    void WatchGoalPanel() {
        Events().ListenToEvent(ETypeEvent::OnObjectiveUpdate, Unowned([this](int, int change) { _shown -= change; }));
    }

private:
    int _shown = 0;  // By how much the goal panel's count has fallen.
};

TEST_P(EveryKindTest, CountsForItsGoalAndLeavesNothingBehind) {
    // The baseline is taken after a plain level has been left, so that the last line compares like
    // with like.
    Start("p p");
    const int visibleWithoutALevel = VisibleAfterLeaving();
    WatchGoalPanel();

    for (Strike strike : kStrikes) {
        SCOPED_TRACE(testing::Message() << "strike " << static_cast<int>(strike));
        Play(strike, true);
    }
    SCOPED_TRACE("without its goal, and then with it again");
    // A level without the goal must not disturb the counting in the one that follows.
    Play(Strike::Rocket, false);
    Play(Strike::Match, true);
    EXPECT_EQ(VisibleAfterLeaving(), visibleWithoutALevel);
}

INSTANTIATE_TEST_SUITE_P(, EveryKindTest, testing::ValuesIn(kKinds), [](const auto& info) {
    // Several rows may describe the same type, so the index keeps the test names unique.
    return fmt::format("{}_{}", ItemTypeName(TypeOf(info.param)), info.index);
});

}  // namespace
}  // namespace yumbo
