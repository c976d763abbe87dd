/*
 * Plays the power-ups on small boards written as text and compares the picture, score, moves and
 * goals that result. A slot tap goes through Inputs() and arms a power-up in the PowerUpManager; a
 * tap on the board then picks its cell. Each OnPowerUpExecute adds one to `spent`, which tells a
 * power-up that was used from one that is merely armed. Effects take time, so tests either let the
 * board settle or stop at chosen moments.
 */
#include "board/api/EItemType.h"
#include "board/api/IInputManager.h"
#include "board/cubes/Bead.h"
#include "player/api/Unlocks.h"
#include "presentation/api/PowerUpKind.h"
#include "presentation/powerups/PowerUpManager.h"
#include "support/BoardTest.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

using enum EPowerUpType;

class PowerUpTest : public BoardTest {
protected:
    PowerUpTest() : BoardTest(7) {
        Events().ListenToEvent(ETypeEvent::OnPowerUpExecute, Bind(&manager, [this](EPowerUpType) { ++spent; }));
    }

    static void TapSlot(EPowerUpType type) { Inputs().BroadcastInput(EInputEvent::PowerUpClick, type); }

    // Unlocks the type before adding one to its count, since a locked one counts -1, then arms it
    // and taps the cell. It does not wait for the effect, so the caller can look at the board
    // midway.
    void Use(EPowerUpType type, int x, int y) {
        profile->UnLockPowerUps(static_cast<int>(type));
        profile->AddPowerUpCount(1, type);
        TapSlot(type);
        Tap(x, y);
    }

    PowerUpManager manager;
    int spent = 0;
};

// Each is checked just below its level, and then at the next one's, which reaches both: only the first is unlocked.
TEST_F(PowerUpTest, UnlocksOnePerCheckAndNoneEarly) {
    const std::span<const PowerUpKind> kinds = PowerUpKinds();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const PowerUpKind& kind = kinds[i];
        const PowerUpKind* next = i + 1 < kinds.size() ? &kinds[i + 1] : nullptr;
        SCOPED_TRACE(kind.name);
        // The profile carries over from row to row. The rows above are unlocked by now, so one
        // level short of this row there is nothing left to unlock.
        EXPECT_FALSE(manager.CheckForUnlockPowerUp(kind.unlockLevel - 1));
        EXPECT_EQ(profile->GetPowerUpCount(kind.type), -1);
        EXPECT_TRUE(manager.CheckForUnlockPowerUp(next ? next->unlockLevel : kind.unlockLevel));
        EXPECT_EQ(profile->GetPowerUpCount(kind.type), kPowerUpsGivenAtUnlock);
        if (next) EXPECT_EQ(profile->GetPowerUpCount(next->type), -1);
    }
    // With every row unlocked, the highest level yields nothing more.
    EXPECT_FALSE(manager.CheckForUnlockPowerUp(kinds.back().unlockLevel));
}

TEST_F(PowerUpTest, ASecondSlotTapOnlyDisarms) {
    Start("r r");
    manager.CheckForUnlockPowerUp(8);
    TapSlot(Hammer);
    EXPECT_TRUE(manager.IsPowerUpActive());
    // The tap on another slot does not switch to that power-up: Hammer is disarmed and Oven is not
    // armed.
    TapSlot(Oven);
    EXPECT_FALSE(manager.IsPowerUpActive());
}

TEST_F(PowerUpTest, HammerClearsOneCellForNoMoveAndNoScore) {
    Start("r r " + SmallestGroup("g"));
    Use(Hammer, 1, 1);
    // Tapping the cell does not spend it yet; the count rises while the board settles.
    EXPECT_EQ(spent, 0);
    Settle();
    EXPECT_EQ(Picture(), "p r " + SmallestGroup("g"));
    EXPECT_EQ(spent, 1);
    EXPECT_EQ(Moves(), 20);
    EXPECT_EQ(Score(), 0);
}

TEST_F(PowerUpTest, CutterClearsTheRowFromTheLeft) {
    Start("r r g b y r g b y");
    Use(PizzaCutter, 5, 1);
    // The times add up: at 0.38 s all nine beads stand, at 0.58 s the first is gone and the ninth
    // is not, at 0.78 s the full score is in. The tap was on column 5, so the sweep starts at the
    // left edge wherever the row is tapped.
    RunFor(0.38);
    EXPECT_EQ(CountOf(EItemType::Bead), 9);
    RunFor(0.2);
    EXPECT_FALSE(At(1, 1));
    EXPECT_TRUE(At(9, 1));
    RunFor(0.2);
    EXPECT_EQ(Score(), 1760) << "the last cell goes at 0.74 s";
    Settle();
    EXPECT_EQ(Picture(), "p p p p p p p p p");
    EXPECT_EQ(Score(), 1760);
}

TEST_F(PowerUpTest, OvenClearsTheColumnFromTheTop) {
    // The second column keeps a move on the board.
    const std::array first{"r", "b", "y", "b", "r", "g", "b", "y", "r"};
    const std::array second{"g", "g", "r", "y", "b", "y", "r", "b", "y"};
    std::string rows;
    std::string after;
    for (size_t y = 0; y < first.size(); ++y) {
        // The first kSmallestGroup rows take g in the second column, so a group remains whatever
        // that constant is. `second` fills only the rows after them.
        const char* kept = y < static_cast<size_t>(kSmallestGroup) ? "g" : second.at(y);
        rows += fmt::format("{} {}\n", first.at(y), kept);
        after += fmt::format("{}p {}", after.empty() ? "" : " / ", kept);
    }
    Start(rows);
    Use(Oven, 1, 3);
    RunFor(0.7);
    // Row 9 is the top and goes between 0.7 and 0.82 s; row 1 goes last, before 0.94 s.
    EXPECT_TRUE(At(1, 9));
    RunFor(0.12);
    EXPECT_FALSE(At(1, 9));
    EXPECT_TRUE(At(1, 1));
    RunFor(0.12);
    EXPECT_FALSE(At(1, 1));
    Settle();
    EXPECT_EQ(Picture(), after);
    EXPECT_EQ(Score(), GroupScore(9));
}

TEST_F(PowerUpTest, MixerGathersAColourAndRefusesABoost) {
    Start("goal red 9", "r g r g r b r B r");
    Use(Mixer, 8, 1);
    // The boost at column 8 is refused, and the Mixer stays armed. That is why the next tap needs
    // no slot tap before it.
    EXPECT_TRUE(manager.IsPowerUpActive());
    EXPECT_EQ(spent, 0);
    TapAndSettle(3, 1);
    EXPECT_EQ(Picture(), "p g p g p b p B p");
    EXPECT_EQ(Score(), 800);
    // The row holds five reds, in columns 1, 3, 5, 7 and 9, so the goal falls from 9 to 4.
    EXPECT_EQ(GoalLeft(EItemType::Bead, EColor::Red), 4);
}

TEST_F(PowerUpTest, SauceRecoloursOneCube) {
    // One r more than the smallest group: the cube at column 3 turns to b, and the r cubes left
    // still make a group.
    Start("g b " + SmallestGroup("r", 1));
    Use(Sauce, 3, 1);
    Settle();
    EXPECT_EQ(Picture(), "g b b " + SmallestGroup("r"));
    EXPECT_EQ(spent, 1);
    EXPECT_FALSE(manager.IsPowerUpActive());
}

// The prison keeps the cell below it empty.
TEST_F(PowerUpTest, AnEmptyCellLeavesThePowerUpArmedAndUnspent) {
    for (const EPowerUpType type : {Hammer, Mixer, Sauce}) {
        SCOPED_TRACE(EnumName(type));
        Start("r! g\n_ g");
        Use(type, 1, 1);
        Settle();
        EXPECT_TRUE(manager.IsPowerUpActive());
        EXPECT_EQ(spent, 0);
        EXPECT_EQ(TypeAt(1, 1), EItemType::None);
        // The power-up is still armed, so this tap disarms it. Otherwise the slot tap of the next
        // round would only disarm, and nothing would be armed for its cell.
        TapSlot(type);
    }
}

}  // namespace
}  // namespace yumbo
