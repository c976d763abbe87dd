/*
 * Plays boards written as text and uses power-ups through taps on the HUD and the cells, then
 * checks what they cost and what they change. The fixture launches the game, loads a board and
 * reads the results from the services, so Start must come before any helper that touches the
 * board. Uses left, score and armed state are read afresh at each call.
 */
#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/api/IScoreManager.h"
#include "board/cubes/Bead.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/IPowerUpManager.h"
#include "support/GameTest.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

using enum EPowerUpType;

class PowerUpPlayTest : public GameTest {
protected:
    // The last row of the text is y = 1, and the moves start at 20, which lets a test show that a
    // power-up spends none.
    void Start(const std::string& rows) {
        Launch({.level = 40});
        game->StartText("moves 20\ngoal Gift 1\ngroup ? purple\nkey D Dragon\nboard at 1 1\n" + rows);
    }

    // Does not promise an armed power-up: with no uses left, the same tap opens the buying screen.
    void Arm(EPowerUpType type) { TapAndSettle(fmt::format("GameHUD/{}", EnumName(type))); }

    void TapCellAndSettle(int x, int y) {
        game->TapCell({x, y});
        game->Settle();
    }

    // Counts the uses left, not those spent.
    static int Uses(EPowerUpType type) { return Service<IPlayerProfile>().GetPowerUpCount(type); }
    static bool IsArmed() { return Service<IPowerUpManager>().IsPowerUpActive(); }
    // Dereferences without a check, so the cell must hold a Bead.
    static const Bead& CubeAt(int x, int y) { return *Service<IGridManager>().GetCell(x, y).BeadInside(); }
    static unsigned Score() { return Service<IScoreManager>().ScoreValue(); }
};

TEST_F(PowerUpPlayTest, WinningLevelSevenAnnouncesFourHammersOnce) {
    Launch({.level = 7});
    game->Start(7);
    ASSERT_TRUE(game->Bot().won);
    TapAndSettle("LevelCompletedScreen/Continue");
    WaitForScreen("NewPowerupScreen");
    TapAndSettle("NewPowerupScreen/Claim");
    game->ReachHome();
    EXPECT_EQ(Uses(Hammer), 4);
    Service<IPowerUpManager>().CheckToShowPowerupUnlock({});
    EXPECT_EQ(TopScreen(), "");
}

// The loop pads the lower row to the upper one's width: 4 + (kSmallestGroup - 2) cells against 2 +
// kSmallestGroup. Hitting the blue at (4, 1) lets the green above it drop in.
TEST_F(PowerUpPlayTest, TheHammerStaysArmedOnADragon) {
    std::string lower = "D D r b";
    for (int x = 2; x < kSmallestGroup; ++x) lower += " y";
    Start("D D " + SmallestGroup("g") + "\n" + lower);
    Arm(Hammer);
    TapCellAndSettle(1, 1);
    EXPECT_TRUE(IsArmed());
    EXPECT_EQ(Uses(Hammer), 4);

    TapCellAndSettle(4, 1);
    EXPECT_EQ(CubeAt(4, 1).ItemColor(), EColor::Green);
    EXPECT_EQ(Uses(Hammer), 3);
    EXPECT_EQ(Service<ILevelManager>().RemainMove(), 20);
}

TEST_F(PowerUpPlayTest, TheMixerLetsGoOfACagedCubeThatIsAloneInItsColour) {
    Start(SmallestGroup("g") + " r!");
    Arm(Mixer);
    TapCellAndSettle(kSmallestGroup + 1, 1);
    EXPECT_EQ(Uses(Mixer), 3);
    EXPECT_TRUE(game->CanTap("GameHUD/Options"));
}

// The cube sinks below its resting place while the colours are offered, so the test waits a fixed
// 0.7 before choosing.
TEST_F(PowerUpPlayTest, SauceOffersTheOtherColoursAndCancellingIsFree) {
    const int x = kSmallestGroup + 1;
    Start(SmallestGroup("g") + " b");
    const Vec2 rest = CubeAt(x, 1).Position();
    Arm(Sauce);
    game->TapCell({x, 1});
    game->Wait(0.7);
    EXPECT_LT(CubeAt(x, 1).Position().y, rest.y);
    TapAndSettle("GameHUD/Cancel");
    EXPECT_EQ(CubeAt(x, 1).Position(), rest);
    EXPECT_EQ(Uses(Sauce), 4);

    Arm(Sauce);
    game->TapCell({x, 1});
    game->Wait(0.7);
    TapAndSettle("GameHUD/Color3");
    EXPECT_EQ(CubeAt(x, 1).ItemColor(), EColor::Red);
    EXPECT_EQ(Uses(Sauce), 3);
}

// The score adds up, so the fourth use must show 4 * GroupScore(9). The fifth tap finds no uses
// left, and buying gives 3.
TEST_F(PowerUpPlayTest, AnEmptySlotSellsMoreAndArmsThem) {
    Start(LedBySmallestGroup("r", "r r g b y r g b y"));
    Service<IPlayerProfile>().AddCoin(100);
    for (int use = 1; use <= 4; ++use) {
        Arm(PizzaCutter);
        TapCellAndSettle(5, 1);
        EXPECT_EQ(Score(), static_cast<unsigned>(GroupScore(9) * use));
    }
    Arm(PizzaCutter);
    EXPECT_EQ(TopScreen(), "BuyPowerUpScreen");
    EXPECT_FALSE(IsArmed());
    TapAndSettle("BuyPowerUpScreen/Buy");
    game->Wait(1);
    EXPECT_TRUE(IsArmed());
    EXPECT_EQ(Uses(PizzaCutter), 3);
}

}  // namespace
}  // namespace yumbo
