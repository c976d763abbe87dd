// A careless player, who taps anywhere without waiting and sometimes skips the bonus. Whatever happens, no error may be
// logged, and the board must come to rest with its counters at zero and every item where it belongs.
#include "board/api/IExecutionOrderManager.h"
#include "board/data/LevelText.h"
#include "board/grid/GridManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "framework/screens/IUIManagement.h"
#include "support/BoardTest.h"

namespace yumbo {
namespace {

constexpr const char* kBoards[] = {
    R"(moves 25
       goal red 90
       group ? red*9 green*9 blue*9 Bomb*0.2 Rocket*0.2 Cube:red*0.1
       group c red green blue drop=no
       board
       c c c c c c c c c
       c c c c c c c c c
       c c . c c c . c c
       c c c c c c c c c
       c c c c . c c c c
       c c c c c c c c c
       c c c c c c c c c)",
    R"(moves 25
       goal red 70
       group ? red green blue
       board
       ?   ?   ?<1 ?<2 ?<3 ?<4 ?   ?
       ?   ?   ?   ?   ?   ?   ?   ?
       ?   ?   ?   .   ?   ?   ?   ?
       ?   ?   ?   ?   ?   ?   ?>5 ?
       ?   ?   ?   ?   ?   ?   .   ?
       ?>1 ?>2 ?>3 ?>4 ?   ?   ?<5 ?)",
    R"(moves 30
       goal red 12
       group ? any
       board
       ? ? ? ?
       ? ? ? ?
       ? ? ? ?)",
};

class SoakTest : public BoardTest, public testing::WithParamInterface<const char*> {
protected:
    void TapAtRandom() {
        for (int tries = 0; tries < 5 && !hud.IsInputLock(); ++tries) {
            const int moves = Moves();
            Tap(_player.Range(1, 10), _player.Range(1, 10));
            if (Moves() != moves && _player.Range(0, 4) > 0) return;
        }
    }

    void ExpectSoundRest(bool mustBeFull) {
        Settle();
        EXPECT_EQ(Service<IExecutionOrderManager>().MoverOrder(), 0);
        EXPECT_EQ(Service<IExecutionOrderManager>().RemainBoostForBlast(), 0);
        EXPECT_EQ(Board().RefreshHolds(), 0);

        size_t placed = 0;
        for (GridIndex at : PLAY_CELLS) {
            const ICellController& cell = Grid().GetCell(at);
            EXPECT_FALSE(cell.IsReserve());
            const Item* item = cell.InsideItem();
            EXPECT_TRUE(item || !cell.IsUseable() || !mustBeFull) << Picture();
            if (!item) continue;
            ++placed;
            EXPECT_TRUE(item->GetNode().ActiveSelf() && item->ParentCell() == &cell &&
                        item->Position() == cell.Position())
                << at.ToString();
        }
        const auto isLentItem = [](const Node* node) { return node->ActiveSelf() && node->Get<Item>(); };
        EXPECT_EQ(std::ranges::count_if(Local<Scene>().Roots(), isLentItem), placed) << "an item has strayed";
    }

    RandomGenerator _player;
};

TEST_P(SoakTest, TheBoardAlwaysComesToRest) {
    constexpr int kGames = 12;
    bool canSkip = false;
    Events().ListenToEvent(ETypeEvent::OnShowSkipButton, Bind(this, [&] { canSkip = true; }));

    for (int seed = 0; seed < kGames && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        _player = RandomGenerator(seed);
        canSkip = false;
        StartLevel(ParseLevel(GetParam()));

        const bool skips = seed % 3 != 0;
        for (int turns = 0; !Screens().IsAnyScreenOpen(); ++turns) {
            ASSERT_LT(turns, 20000) << "The level never ended\n" << Picture();
            RunFrames(_player.Range(0, 8));
            if (skips && canSkip && _player.Range(0, 40) == 0) Events().BroadcastEvent(ETypeEvent::OnSkipGamePlay);
            TapAtRandom();
            if (!Level().IsGameplayEnd() && _player.Range(0, 60) == 0) ExpectSoundRest(true);
        }
        ExpectSoundRest(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, SoakTest, testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace yumbo
