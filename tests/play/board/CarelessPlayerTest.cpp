// A player who never waits for the board: taps anywhere, reaches for power-ups while cubes still fall, buys a continue
// and skips the bonus. On the game's own levels no error may be logged, and the board must always come to rest.
#include "BoardPlayTest.h"
#include "board/api/IExecutionOrderManager.h"
#include "board/api/IObjective.h"
#include "board/item/Item.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "presentation/api/IPowerUpManager.h"
#include "presentation/api/PowerUpKind.h"

namespace yumbo {
namespace {

// Settles the board first, so the counters and the cells are read at rest and not in the middle of
// a fall.
void ExpectSoundRest(Driver& game) {
    game.Settle();
    const auto& board = dynamic_cast<GridManager&>(Service<IGridManager>());
    EXPECT_EQ(Service<IExecutionOrderManager>().MoverOrder(), 0);
    EXPECT_EQ(Service<IExecutionOrderManager>().RemainBoostForBlast(), 0);
    EXPECT_EQ(board.RefreshHolds(), 0);
    for (const GridIndex at : PLAY_CELLS) {
        const ICellController& cell = board.GetCell(at);
        EXPECT_FALSE(cell.IsReserve()) << at.ToString();
        // Cells without a bead or a boost are passed over, so the item is dereferenced only where
        // one was reported.
        if (!cell.HaveBeadInside() && !cell.HaveBoostInside()) continue;
        const Item& item = *cell.InsideItem();
        EXPECT_TRUE(item.GetNode().ActiveSelf()) << at.ToString();
        EXPECT_EQ(item.ParentCell(), &cell) << at.ToString();
        EXPECT_EQ(item.Position(), cell.Position()) << at.ToString();
    }
}

class CarelessPlayerTest : public BoardPlayTest, public testing::WithParamInterface<int> {
protected:
    // The upper bound is exclusive, as the Range(1, 10) for cells 1 to 9 shows, so OneIn(20) is
    // true for one value in twenty.
    bool OneIn(int chances) { return _player.Range(0, chances) == 0; }

    bool TapIfThere(const std::string& widget) {
        const bool isThere = game->CanTap(widget);
        if (isThere) game->Tap(widget);
        return isThere;
    }

    void Act() {
        if (Level().IsGameplayEnd() && OneIn(20)) TapIfThere("GameHUD/Skip");
        // Nothing can be tapped here, yet game time must move on, or the caller's loop would use
        // up its actions on a frozen board.
        if (Service<IGameHUD>().IsInputLock() || Level().IsGameplayEnd()) return game->Wait(0.05);

        if (Service<IPowerUpManager>().IsPowerUpActive()) {
            // One time in nine this cancels, two in nine it tries a colour; otherwise, or if the
            // widget is not there, control falls through to the cell tap, which aims the power-up.
            if (OneIn(3) && TapIfThere(OneIn(3) ? "GameHUD/Cancel" : "GameHUD/Color2")) return;
        } else if (OneIn(Board().IsAtRest() ? 150 : 25)) {
            const auto type = static_cast<EPowerUpType>(_player.Range(0, Service<IPowerUpManager>().PowerUpsCount()));
            // One is added before each try, so the player does not run out of the kind about to be
            // tapped.
            Profile().AddPowerUpCount(1, type);
            TapIfThere(fmt::format("GameHUD/{}", EnumName(type)));
        }
        // Sauce on an empty cell is reported as an error.
        const GridIndex at{_player.Range(1, 10), _player.Range(1, 10)};
        Board().GetCell(at).IsEmpty() ? game->Frame() : game->TapCell(at);
    }

    // Careless play seldom wins, and the bonus has to meet every kind of item too.
    static void WaiveTheGoals() {
        // Each goal is changed by minus what remains of it, so one with 7 left gets -7.
        for (const IObjective* goal : Level().GetObjectives())
            Level().IncreaseObjectiveCount(goal->GetItem().ItemType(), goal->GetItem().ItemSubType(),
                                           -goal->RemainCount());
    }

    void PlayUntilAScreenOpens() {
        // A failed check ends the loop as well as a screen does, and the cap stops a level that
        // neither wins nor loses.
        for (int actions = 0; TopScreen().empty() && !HasFailure(); ++actions) {
            ASSERT_LT(actions, 10000) << "The level never ended";
            // Of the sixteen levels, the five divisible by 3 (27, 78, 129, 180, 231) are played
            // without this help, so that running out of moves is met too.
            if (GetParam() % 3 != 0 && Level().RemainMove() <= 8) WaiveTheGoals();
            Act();
            if (OneIn(100) && !Service<IPowerUpManager>().IsPowerUpActive()) ExpectSoundRest(*game);
        }
        ExpectSoundRest(*game);
    }

    // Seeded with the level number, so each level repeats the same draws from run to run.
    RandomGenerator _player{static_cast<uint64_t>(GetParam())};
};

TEST_P(CarelessPlayerTest, TheBoardAlwaysComesToRest) {
    game->Start(GetParam());
    // A fatal failure in the helper returns only from the helper; without this wrapper the test
    // would go on to buy a continue.
    ASSERT_NO_FATAL_FAILURE(PlayUntilAScreenOpens());
    if (TopScreen() != "OutOfMoveScreen") return;

    Profile().AddCoin(100);
    game->Tap("OutOfMoveScreen/PlayOn");
    // PlayUntilAScreenOpens stops at once while a screen is open, so the old one has to be gone
    // first.
    game->WaitUntil([&] { return TopScreen().empty(); }, "the board");
    PlayUntilAScreenOpens();
}

TEST_F(BoardPlayTest, APowerUpMayBeAimedAtACubeThatIsStillFalling) {
    for (const PowerUpKind& kind : PowerUpKinds()) {
        SCOPED_TRACE(kind.name);
        game->StartText("goal green 99\ngroup ? purple\nboard at 1 1\nr g\nr g\nr b\nr y");
        // Clears the four reds of column 1, so the cube in (1, 4) is a refill on its way down.
        game->TapCell({1, 1});
        game->Tap(fmt::format("GameHUD/{}", kind.name));
        ASSERT_TRUE(Board().GetCell(1, 4).InsideItem()->IsMoving());
        game->TapCell({1, 4});
        game->Wait(1);
        if (game->CanTap("GameHUD/Color1")) game->Tap("GameHUD/Color1");
        ExpectSoundRest(*game);
        for (int y = 1; y <= 4; ++y) EXPECT_FALSE(Board().GetCell(1, y).IsEmpty());
    }
    for (const PowerUpKind& kind : PowerUpKinds()) EXPECT_EQ(Profile().GetPowerUpCount(kind.type), 3) << kind.name;
}

// The end is excluded: the levels are 10, 27, 44 and so on up to 265.
INSTANTIATE_TEST_SUITE_P(Levels, CarelessPlayerTest, testing::Range(10, 281, 17), testing::PrintToStringParamName());

}  // namespace
}  // namespace yumbo
