// The board's items in the whole game, by taps.
#include "board/api/EItemType.h"
#include "engine/gfx/SpriteRenderer.h"
#include "framework/events/IEventManager.h"
#include "items/colored/MovementBomb.h"
#include "play/level_flow/LevelFlowTest.h"
#include "presentation/api/IPowerUpManager.h"
#include "support/ItemKinds.h"
#include "support/SmallestMove.h"
#include "support/Strays.h"

namespace yumbo {
namespace {

using enum EItemType;
using testing::IsEmpty;

// Rows are written from the top down, so (1, 1) is the first cell of the last row.
class ItemsTest : public LevelFlowTest {
protected:
    // The game is launched only when there is none yet, so a second Start in one test puts its
    // board into the game already running.
    void Start(const std::string& statements, const std::string& rows) {
        if (!game) Launch({.level = kLevel, .server = "none"});
        // Statements with a `group ?` of their own keep it. The others get purple, so a test can
        // tap the same purple group move after move.
        const char* refill = statements.find("group ?") == std::string::npos ? "group ? purple" : "";
        game->StartText(fmt::format("moves 30\n{}\n{}\nboard at 1 1\n{}", statements, refill, rows));
    }

    // The input must be free again once the board is at rest, so a move that ends in a popup has
    // to tap the cell itself, as the bomb's third does.
    void Play(int x, int y) {
        game->TapCell({x, y});
        game->Settle();
        EXPECT_FALSE(Hud().IsInputLock());
    }

    // The topmost item.
    static Item& At(int x, int y) { return *Ref(Service<IGridManager>().GetCell(x, y).LastItem()); }
    static int GoalLeft() { return BoardView::Capture()->goals.front().left; }

    static int CountOf(EItemType type) {
        return static_cast<int>(std::ranges::count(AllActive<Item>(), type, &Item::Type));
    }
};

TEST_F(ItemsTest, IceSpreadsOnlyAfterAMoveThatBreaksNone) {
    // A group of red at the top left, over the ice, and one of blue far from it, from (4, 1).
    std::string middle = "Ice g b y g";
    for (int x = 2; x < kSmallestGroup; ++x) middle += " o";
    const std::string rows = fmt::format("{} g b y\n{}\nIce y g {}", SmallestGroup("r"), middle, SmallestGroup("b"));
    Start("goal Ice 2", rows);
    Play(4, 1);
    // Blue touches no ice, so the two become three, and the goal grows with them from 2 to 3.
    EXPECT_EQ(CountOf(Ice), 3);
    EXPECT_EQ(GoalLeft(), 3);

    // This starts from two again. Red lies right on the ice at (1, 2) and breaks it, and the other
    // does not spread: 2 - 1 = 1.
    Start("goal Ice 2", rows);
    Play(1, 3);
    EXPECT_EQ(CountOf(Ice), 1);
    EXPECT_EQ(GoalLeft(), 1);
}

TEST_F(ItemsTest, ACannonFiresAtEveryThirdHitUntilTheGoalIsCovered) {
    // The holes keep the balls away from the group that is tapped.
    Start("goal Ball 4\nkey C BallGenerator", "p p . . g g g\n p p C . g g g\n . . . . g g g\n . . . . g g g");
    std::vector<int> made;
    int balls = 0;
    Events().ListenToEvent(ETypeEvent::OnBallCollect, Unowned([&] { ++balls; }));
    for (int hit = 0; hit < 9; ++hit) {
        Profile().AddPowerUpCount(1, EPowerUpType::Hammer);
        TapAndSettle("GameHUD/Hammer");
        Play(3, 3);
        // Balls on the board and balls collected are added up, so one that reaches the goal is not
        // lost from the sum.
        made.push_back(CountOf(Ball) + balls);
    }
    // The third hit fires three. The sixth fires one, as 4 - 3 is all that the goal still lacks,
    // and the ninth none.
    EXPECT_EQ(made, (std::vector{0, 0, 3, 3, 3, 4, 4, 4, 4}));
}

TEST_F(ItemsTest, ADragonDropsAsBothColumnsEmptyAndIsSeenInTheNextLevel) {
    for (int level = 0; level < 2; ++level) {
        std::string rows = "D D p\nD D p\n";
        for (int row = 0; row < kSmallestGroup; ++row) rows += "r y p\n";
        Start("goal Dragon 2\nkey D Dragon", rows);
        EXPECT_GT(At(2, kSmallestGroup + 1).GetNode().GetAllInChildren<SpriteRenderer>(false).size(), 1)
            << "It is hidden";
        Play(1, 1);
        EXPECT_EQ(At(1, kSmallestGroup + 2).Type(), Dragon);
        const unsigned afterAPair = BoardView::Capture()->score;
        Play(2, 1);
        // Both columns are groups of the same size, so the second scores as much as the first, and
        // the 2500 on top comes with the dragon.
        EXPECT_EQ(BoardView::Capture()->score, 2 * afterAPair + 2500);
        EXPECT_EQ(GoalLeft(), 1);
        game->Wait(3);
        EXPECT_EQ(CountOf(Dragon), 0);
    }
}

TEST_F(ItemsTest, ABombShowingThreeLosesOnTheThirdMoveAndPlayingOnShowsFive) {
    Start("goal yellow 9", SmallestGroup("p") + " BombBead:red/3");
    SetCoins(100);
    for (int move = 0; move < 2; ++move) Play(1, 1);
    game->TapCell({1, 1});
    WaitForScreen("OutOfMoveScreen");
    TapAndSettle("OutOfMoveScreen/PlayOn");
    WaitForBoard();
    EXPECT_EQ(Profile().CoinCount(), 0);
    EXPECT_EQ(dynamic_cast<MovementBomb&>(At(kSmallestGroup + 1, 1)).TimerCount(), 5);
}

TEST_F(ItemsTest, ATowerYieldsToItsColoursInOrderAndFreesItsCells) {
    // Blue comes first, too early.
    // The third column takes the smallest group of each colour in turn.
    std::string queue;
    std::string rows;
    for (const char* color : {"r", "o", "y", "g", "b", "p"}) queue += " " + SmallestGroup(color);
    // The tower stands in the two lowest rows. Holes fill its columns up to the height of the blue
    // group.
    for (int row = kSmallestGroup; row >= 1; --row) rows += row > 2 ? ". . b\n" : "T T b\n";
    Start("goal Hanoi 7\nkey T Hanoi:6\nqueue 3" + queue, rows);
    // The blue there at the start leaves all 7. Then each of the six queued colours takes one,
    // down to 1, so the goal is still unmet when the cells are looked at.
    for (int left : {7, 6, 5, 4, 3, 2, 1}) {
        Play(3, 1);
        EXPECT_EQ(GoalLeft(), left);
    }
    for (GridIndex at : {GridIndex{1, 1}, {1, 2}, {2, 1}, {2, 2}}) EXPECT_EQ(At(at.x, at.y).Type(), Bead);
}

TEST_F(ItemsTest, AfterAMoveDucksFlipCompassesTurnPigsSwapAndFishJump) {
    // The group is in the first column, from (1, 2) up.
    std::string above;
    for (int row = 2; row < kSmallestGroup; ++row) above += "p . . . . . . . .\n";
    Start("goal yellow 9",
          above + "p . . . . . g . .\n p . Duck:1 Compass:4 . . PufferFish . b\n . . . . . . r . SwapperPig");
    Play(1, 2);
    EXPECT_EQ(At(3, 2).SubType(), 2);
    EXPECT_EQ(At(4, 2).SubType(), 1);
    // The fish started at (7, 2) and the pig at (9, 1), so each is now one cell higher.
    EXPECT_EQ(At(7, 3).Type(), PufferFish);
    EXPECT_EQ(At(9, 2).Type(), SwapperPig);
}

TEST_F(ItemsTest, APigThatSlipsIntoACageIsDrawnBehindTheBars) {
    Start("goal yellow 9", SmallestGroup("p") + " . SwapperPig r!");
    Play(1, 1);
    const ICellController& cell = Service<IGridManager>().GetCell(kSmallestGroup + 3, 1);
    ASSERT_EQ(cell.InsideItem()->Type(), SwapperPig);
    EXPECT_LT(cell.InsideItem()->SortingOrder(), cell.LockItem()->SortingOrder());
}

TEST_F(ItemsTest, ACakeIsPackedAndFliesToTheGoal) {
    std::string rows = "CakePocket:2 p\n";
    for (int row = 0; row < kSmallestGroup; ++row) rows += "r p\n";
    Start("goal CakePocket 8", rows + "CakePocket:1 p");
    // With the red between them gone, the upper part comes down on the lower, and the two count as
    // one: 8 - 1 = 7.
    Play(1, 2);
    game->Wait(3);
    EXPECT_EQ(CountOf(CakePocket), 0);
    EXPECT_EQ(GoalLeft(), 7);
    EXPECT_TRUE(Shows("7"));
}

TEST_F(ItemsTest, ASkippedBonusLeavesNothingInTheMenuOrTheNextLevel) {
    // Early enough that no winning streak plants a boost on the red cubes.
    LaunchAt(14, "moves 20\n" + GoalOfSmallestGroup("red") +
                     "group ? blue green\nboard at 1 1\n"
                     "Duck:1 ? Clock ? UFO ?\n? UFO ? Duck:2 ? Clock\nClock ? Duck:1 ? UFO ?\n" +
                     LedBySmallestGroup("r", "r r b UFO g Duck:1") + "\n");
    // LaunchAt lays the same board under levels 14 and 15, so the second pass plays it again after
    // the win. The bonus is skipped at once in the first pass, and 2.5 seconds in on the second.
    for (double delay : {0.0, 2.5}) {
        PlayFromMenu();
        EXPECT_THAT(Strays(), IsEmpty());
        game->TapCell({1, 1});
        game->WaitUntil([&] { return game->CanTap("GameHUD/Skip"); }, "the bonus");
        game->Wait(delay);
        game->Tap("GameHUD/Skip");
        TapAndSettle("LevelCompletedScreen/Close");
        WaitForMenu();
        EXPECT_THAT(AllActive<Item>(), IsEmpty());
    }
}

TEST_F(ItemsTest, TheHammerCountsEveryKindAndGivesInputBack) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.item);
        Start(fmt::format("goal {} {}\n{}", kind.goal, kGoalSize, kind.statements), RowsAround(kind));
        for (int i = 0; i < kind.times; ++i) {
            // Looked up before each strike, as the last one may have moved the item, used it up or
            // left it beyond the hammer. The strikes then end early.
            const auto at = FindKind(TypeOf(kind));
            if (!at || !At(at->x, at->y).CanExecuteByHammer()) break;
            Profile().AddPowerUpCount(1, EPowerUpType::Hammer);
            TapAndSettle("GameHUD/Hammer");
            Play(at->x, at->y);
        }
        EXPECT_EQ(kGoalSize - GoalLeft(), kind.counted[static_cast<size_t>(Strike::Hammer)]);
        // The next kind starts in the same game, so whatever is still flying has to land first.
        game->WaitUntil([] { return Strays().empty(); }, "the flights", 5);
    }
}

}  // namespace
}  // namespace yumbo
