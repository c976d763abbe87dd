/*
 * Drives the heads-up display of a running level by taps, the back key and direct calls, and
 * checks what it shows and lets through. Each test starts on a board of nine moves, reached
 * through the menu. A power-up's button arms it, and the tests then follow its count and armed
 * state until it is spent or taken back.
 */
#include "LevelFlowTest.h"
#include "engine/text/TextRenderer.h"
#include "framework/pools/IObjectsPool.h"
#include "gameflow/hud/achievements/GameplayPopupView.h"
#include "presentation/api/IPowerUpManager.h"

namespace yumbo {
namespace {

class DisplayTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        LaunchAt(kLevel, Board(9));
        PlayFromMenu();
    }

    static bool IsArmed() { return Service<IPowerUpManager>().IsPowerUpActive(); }
};

TEST_F(DisplayTest, LocksAreCountedAndNeverOwed) {
    // No lock is held yet, so this must count for nothing. Were it owed, -1 + 2 - 1 would give 0
    // and free the input, where one lock should be left.
    Hud().SetUnlockInput();
    Hud().SetLockInput();
    Hud().SetLockInput();
    Hud().SetUnlockInput();
    EXPECT_FALSE(game->CanTap("GameHUD/Options"));
    Back();
    EXPECT_EQ(TopScreen(), "");
    Hud().SetUnlockInput();
    EXPECT_TRUE(game->CanTap("GameHUD/Options"));
}

TEST_F(DisplayTest, TheBackKeyUndoesOneThingAtATime) {
    for (const char* opened : {"GameHUD/Options", "GameHUD/Hammer"}) {
        TapAndSettle(opened);
        game->Wait(0.5);
        EXPECT_FALSE(game->CanTap("GameHUD/Oven")) << opened;
        // With nothing to undo, the back key would bring up the quit popup, so an empty top screen
        // shows that it stopped at one thing.
        Back();
        EXPECT_EQ(TopScreen(), "") << opened;
        EXPECT_TRUE(game->CanTap("GameHUD/Oven")) << opened;
        EXPECT_FALSE(IsArmed());
    }
}

TEST_F(DisplayTest, SpentHammersAreBoughtAgainAndArmed) {
    LaunchAt(8, Board(9));
    game->SkipTutorials();
    PlayFromMenu();
    SetCoins(100);
    for (int left = 4; left > 0; --left) {
        ASSERT_EQ(Profile().GetPowerUpCount(EPowerUpType::Hammer), left);
        TapAndSettle("GameHUD/Hammer");
        EXPECT_TRUE(Shows("smash it"));
        // With the hammer armed this is a strike and not a move, so all 9 moves are left after
        // four of them.
        Move();
    }
    EXPECT_EQ(Level().RemainMove(), 9);
    EXPECT_TRUE(Shows("+"));

    TapAndSettle("GameHUD/Hammer");
    TapAndSettle("BuyPowerUpScreen/Buy");
    EXPECT_EQ(Profile().GetPowerUpCount(EPowerUpType::Hammer), 3);
    EXPECT_EQ(Profile().CoinCount(), 0);
    EXPECT_TRUE(IsArmed());
}

TEST_F(DisplayTest, TheColourChoiceCanBeCancelledOrMade) {
    const auto openChoice = [&] {
        TapAndSettle("GameHUD/Sauce");
        game->TapCell({1, 1});
        game->Wait(1);
    };
    openChoice();
    Back();
    EXPECT_EQ(TopScreen(), "");
    // Tapping the cell has cost nothing yet. The sauce is taken with the colour, from 4 to 3.
    EXPECT_EQ(Profile().GetPowerUpCount(EPowerUpType::Sauce), 4);

    openChoice();
    TapAndSettle("GameHUD/Color1");
    game->Wait(1);
    EXPECT_EQ(BoardView::Capture()->Find({1, 1})->inside->ItemSubType(), static_cast<int>(EColor::Blue));
    EXPECT_EQ(Profile().GetPowerUpCount(EPowerUpType::Sauce), 3);
    EXPECT_TRUE(game->CanTap("GameHUD/Sauce"));
}

TEST_F(DisplayTest, RaisedWidgetsKeepTheirPlaceThereAndBack) {
    const auto places = [] {
        return std::array{Hud().GoalPanelArrowPoint(), Hud().GetPowerUpArrowPosition(EPowerUpType::Oven)};
    };
    // The places are taken once, as the lambda is made, so both calls compare with where the
    // widgets stood before they were raised.
    const auto expectUnmoved = [&, before = places()] {
        game->Wait(0.5);
        for (size_t i = 0; i < before.size(); ++i) EXPECT_LT(Length(places()[i] - before[i]), 0.001f) << i;
    };
    Hud().BoldGoalPanel();
    game->Tap("GameHUD/Oven");
    expectUnmoved();
    Hud().BackGoalPanelToNormal();
    game->Tap("GameHUD/Oven");
    expectUnmoved();
}

TEST_F(DisplayTest, EventPointsRiseAndReturnToTheirPool) {
    Node& view = *Pools().GetObject(GameplayPopupView::kPoolName);
    view.SetPosition({1, 1});
    view.Require<GameplayPopupView>().Setup(Sprite("ui/star"), "12", 0.5f);
    game->Wait(0.8);
    EXPECT_EQ(view.GetInChildren<TextRenderer>()->Text(), "+12");
    EXPECT_GT(view.Position().y, 1.5f);
    EXPECT_TRUE(view.ActiveSelf());
    // After 1 second in all, the view is switched off but still there to be asked.
    game->Wait(0.2);
    EXPECT_FALSE(view.ActiveSelf());
}

}  // namespace
}  // namespace yumbo
