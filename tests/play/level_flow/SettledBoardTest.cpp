// Once the driver has settled in a level, the next tap on the board is a move, whatever has just closed over it.
#include <functional>

#include "LevelFlowTest.h"
#include "drive/MovePlanner.h"

namespace yumbo {
namespace {

class SettledBoardTest : public LevelFlowTest {};

// Each case leaves the board behind something that has just closed, settles, and then taps once
// with no retry, so a tap that gets swallowed shows up as an unchanged move count.
TEST_F(SettledBoardTest, ATapRightAfterSettlingIsAMove) {
    struct Case {
        const char* closed;
        int moves;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"the options panel", 9,
         [this] {
             TapAndSettle("GameHUD/Options");
             game->Tap("GameHUD/Options");
         }},
        {"the options panel, by its shade", 9,
         [this] {
             TapAndSettle("GameHUD/Options");
             game->Tap("GameHUD/Shade");
         }},
        {"the question before leaving", 9,
         [this] {
             game->Press(Key::Back);
             game->Settle();
             TapAndSettle("QuitGameUIScreen/Close");
         }},
        {"the offer of more moves, bought", 1,
         [this] {
             // The board starts with a single move, so this one uses it up and brings the offer;
             // the coins set before play pay for going on.
             Move();
             WaitForScreen("OutOfMoveScreen");
             TapAndSettle("OutOfMoveScreen/PlayOn");
         }},
    };
    for (const Case& test : cases) {
        LaunchAt(kLevel, Board(test.moves));
        SetCoins(1000);
        PlayFromMenu();
        test.close();
        game->Settle();
        // Read after the closing step, because the bought offer changes the count. If 9 moves are
        // left here, the tap must leave 8.
        const int moves = Level().RemainMove();
        const std::vector<GridIndex> cells = RankMoves(BoardView::Capture().value());
        ASSERT_FALSE(cells.empty()) << test.closed;
        game->TapCell(cells.front());
        EXPECT_EQ(Level().RemainMove(), moves - 1) << test.closed;
    }
}

}  // namespace
}  // namespace yumbo
