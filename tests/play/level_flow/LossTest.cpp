#include <functional>

#include "LevelFlowTest.h"
#include "board/api/IGridManager.h"
#include "board/api/IInputManager.h"
#include "engine/core/Device.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/PointerRouter.h"
#include "gameflow/api/IHeartManager.h"
#include "market/api/IMarketManager.h"
#include "market/api/IShopManager.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {
namespace {

class LossTest : public LevelFlowTest {
protected:
    void UseUpMoves() {
        UseMovesUntil(0);
        WaitForScreen("OutOfMoveScreen");
        game->Settle();
    }

    void UseMovesUntil(int left) {
        while (Level().RemainMove() > left) {
            const int moves = Level().RemainMove();
            const BoardView board = BoardView::Capture().value();
            for (const CellView& cell : board.cells) Try(cell.at, moves);
            ASSERT_LT(Level().RemainMove(), moves);
        }
    }

    void Try(GridIndex cell, int moves) {
        if (Level().RemainMove() != moves) return;
        game->TapCell(cell);
        game->Settle();
    }

    void LoseTheLastLife(int level = kLevel) {
        LaunchAt(level, Board(1));
        while (Profile().HeartCount() > 1) Profile().RemoveHeart(1);
        PlayFromMenu();
        LoseAndGiveUp();
        TapAndSettle("TryAgainScreen/TryAgain");
        WaitForScreen("OutOfLivesGamePlayScreen");
    }

    // Taps the middle cells of the lowest three rows in turn, from the red pair at the bottom, a tap every so often (a
    // quick player's pace unless told), for so many seconds. Gives how many of the taps fell on "Play on".
    int TapTheLowerRowsFor(double seconds, double every = kQuickTaps) {
        int onPlayOn = 0;
        for (int tap = 0; tap * every < seconds; ++tap) {
            const GridIndex cell{2 + tap % 3, 1 + tap / 3 % 3};
            const Vec2 point = Camera::WorldToPointer(Service<IGridManager>().GetCell(cell).Position());
            const Node* hit =
                ui::NearestWith<ui::PointerHandler>(ui::HitMap().NodeAt({point.x, Device::ScreenSize().y - point.y}));
            onPlayOn += hit && hit->Name() == "PlayOn";
            game->TapCell(cell);
            game->Wait(every - 2 * VirtualClock::kFrame);
        }
        return onPlayOn;
    }

    static int CountShown(const char* sprite) {
        const auto images = Node::FindWithTag("ScreenCanvas")->GetAllInChildren<ui::Image>(false);
        return static_cast<int>(std::ranges::count(images, Sprite(sprite), &ui::Image::GetSprite));
    }
};

TEST_F(LossTest, EachOfferOfFiveMovesCostsMore) {
    LaunchAt(kLevel, Board(6));
    SetCoins(1600);
    PlayFromMenu();
    game->TapCell({1, 1});
    EXPECT_TRUE(Shows("5 moves left"));
    game->Settle();

    for (const uint32_t price : {100, 200, 300, 500, 500}) {
        UseUpMoves();
        const uint32_t coins = Profile().CoinCount();
        EXPECT_EQ(Shows("double boosters"), coins == 500);
        game->Tap("OutOfMoveScreen/PlayOn");
        WaitForBoard();
        EXPECT_EQ(coins - Profile().CoinCount(), price);
        EXPECT_EQ(Level().RemainMove(), 5);
    }
}

// A quick player taps on as the moves run out, and "Play on" comes up over the board's lower rows. While its popup
// comes in, taps on the button buy nothing; once it has come in, a tap buys as before.
TEST_F(LossTest, TapsMeantForTheBoardBuyNothingWhilePlayOnComesIn) {
    LaunchAt(kLevel, Board(1));
    SetCoins(1000);
    PlayFromMenu();
    Move();
    TapAndSettle("OutOfMoveScreen/PlayOn");
    WaitForBoard();
    ASSERT_EQ(Profile().CoinCount(), 900);

    UseMovesUntil(1);
    const BoardView board = BoardView::Capture().value();
    for (const CellView& cell : board.cells) {
        if (Level().RemainMove() > 0) game->TapCell(cell.at);
    }
    WaitForScreen("OutOfMoveScreen");
    EXPECT_GT(TapWhileComingIn("OutOfMoveScreen/PlayOn"), 3);
    EXPECT_EQ(Profile().CoinCount(), 900);
    EXPECT_EQ(TopScreen(), "OutOfMoveScreen");

    TapAndSettle("OutOfMoveScreen/PlayOn");
    WaitForBoard();
    EXPECT_EQ(Profile().CoinCount(), 700);
    EXPECT_EQ(Level().RemainMove(), 5);
}

// The same player goes on tapping long after "Play on" has come in under the taps, quickly or at a steady pace that
// leaves no time to read it, and buys nothing; once the player has paused, one tap buys at once.
TEST_F(LossTest, APlayerTappingOnPastTheLastMoveBuysOnlyAfterAPause) {
    for (const double every : {kQuickTaps, 0.42, 0.6, 0.9}) {
        LaunchAt(kLevel, Board(1));
        SetCoins(1000);
        PlayFromMenu();
        EXPECT_GT(TapTheLowerRowsFor(8, every), 1) << every;
        EXPECT_EQ(Profile().CoinCount(), 1000) << every;
        EXPECT_EQ(Level().RemainMove(), 0) << every;
        ASSERT_EQ(TopScreen(), "OutOfMoveScreen") << every;

        game->Wait(1.5);
        ASSERT_TRUE(game->CanTap("OutOfMoveScreen/PlayOn")) << every;
        game->Tap("OutOfMoveScreen/PlayOn");
        WaitForBoard();
        EXPECT_EQ(Profile().CoinCount(), 900) << every;
        EXPECT_EQ(Level().RemainMove(), 5) << every;
    }
}

TEST_F(LossTest, TheOfferAfterAMovementBombIsThePlainOneAtItsOwnPrice) {
    LaunchAt(kLevel, Board(9) + "BombBead:purple/1 " + Checkered(kSmallestGroup + 2, 1) + "\n");
    SetCoins(250);
    PlayFromMenu();
    game->TapCell({1, 2});
    WaitForScreen("OutOfMoveScreen");
    game->Settle();
    EXPECT_TRUE(Shows("The bomb went off"));
    TapAndSettle("OutOfMoveScreen/PlayOn");
    WaitForBoard();
    EXPECT_EQ(Profile().CoinCount(), 250 - Level().CountCoinForRetryByMovementBomb());
    EXPECT_EQ(Level().RemainMove(), 13);
}

TEST_F(LossTest, OneCoinShortVisitsTheShopAndComesBackAtTheSamePrice) {
    LaunchAt(kLevel, Board(1));
    SetCoins(99);
    PlayFromMenu();
    Move();
    game->Tap("OutOfMoveScreen/PlayOn");
    TapAndSettle("GameShopScreen/Close");
    WaitForScreen("OutOfMoveScreen");
    EXPECT_EQ(Level().CountCoinForRetry(), 100);
    EXPECT_EQ(Profile().CoinCount(), 99);
}

// An offer in a level that the player is too short of coins for hands over to the shop at once: the shop is on its way
// in within a few frames of the tap, the board is never left bare in between, and closing the shop comes back to the
// offer, once.
TEST_F(LossTest, AnOfferThePlayerCannotAffordHandsOverToTheShopAtOnce) {
    constexpr int kFewFrames = 6;
    struct Offer {
        std::string button;
        std::function<void()> open;
    };
    const Offer offers[] = {
        {"OutOfMoveScreen/PlayOn",
         [this] {
             LaunchAt(kLevel, Board(1));
             PlayFromMenu();
             Move();
         }},
        {"BuyPowerUpScreen/Buy",
         [this] {
             LaunchAt(kLevel, Board(9));
             PlayFromMenu();
             while (Profile().GetPowerUpCount(EPowerUpType::Hammer) > 0)
                 Profile().DeacreasePowerUpCount(EPowerUpType::Hammer);
             TapAndSettle("GameHUD/Hammer");
         }},
        {"OutOfLivesGamePlayScreen/RefillLives", [this] { LoseTheLastLife(); }},
    };
    for (const auto& [button, open] : offers) {
        const std::string screen = button.substr(0, button.find('/'));
        open();
        WaitForScreen(screen);
        SetCoins(0);
        game->Wait(1);
        game->Tap(button);
        int frames = 0;
        int bare = 0;
        for (; frames < 10 * 60 && TopScreen() != "GameShopScreen"; ++frames) {
            bare += game->OpenScreens().empty();
            game->Frame();
        }
        EXPECT_LE(frames, kFewFrames) << button << ", of which nothing was open for " << bare;
        EXPECT_EQ(bare, 0) << button;
        TapAndSettle("GameShopScreen/Close");
        WaitForScreen(screen);
        EXPECT_EQ(std::ranges::count(game->OpenScreens(), screen), 1) << button;
    }
}

TEST_F(LossTest, AStreakIsWarnedOfOnceBeforeItIsLost) {
    LaunchAt(kLevel, Board(1));
    PlayFromMenu();
    Move();
    Profile().SetCrownRushState(true);
    Profile().AddCrownRushLevel();
    Back();
    EXPECT_TRUE(Shows("you will lose your crowns!"));
    EXPECT_GE(Profile().CrownRushLevel(), 0);
    Back();
    EXPECT_EQ(Profile().CrownRushLevel(), -1);
    WaitForScreen("TryAgainScreen");
}

TEST_F(LossTest, GivingUpMarksTheGoalsAndCostsALifeForAPeriod) {
    LaunchAt(kLevel, Board(1));
    PlayFromMenu();
    LoseAndGiveUp();
    EXPECT_EQ(CountShown("ui/tick"), 1);
    EXPECT_EQ(CountShown("ui/cross"), 1);
    Back();
    WaitForMenu();
    EXPECT_EQ(Profile().HeartCount(), 4);
    // The lives panel counts the period down from its start, a few seconds ago.
    const int cycle = Service<IHeartManager>().HeartRestoreCycle();
    EXPECT_TRUE(Shows(fmt::format("{:02} :", (cycle - 1) / 60)));

    game->Restart(Driver::Exit::Quit, [&] { game->Clock().Skip(TimeSpan::FromSeconds(cycle + 60)); });
    EXPECT_EQ(Profile().HeartCount(), 5);
}

TEST_F(LossTest, WithoutLivesAHundredCoinsRefillThemAndTheLevelStartsAgain) {
    LoseTheLastLife();
    SetCoins(100);
    TapAndSettle("OutOfLivesGamePlayScreen/RefillLives");
    EXPECT_EQ(Profile().HeartCount(), 5);
    EXPECT_EQ(Profile().CoinCount(), 0);
    TapAndSettle("PlayScreen/Play");
    WaitForBoard();
    EXPECT_EQ(Level().RemainMove(), 1);
}

TEST_F(LossTest, TheBackKeyWithoutLivesLeavesTheLevel) {
    LoseTheLastLife();
    Back();
    WaitForMenu();
}

TEST_F(LossTest, QuittingCanBeCalledOffAndOtherwiseEndsAtTheMenu) {
    LaunchAt(kLevel, Board(9));
    PlayFromMenu();
    Back();
    EXPECT_EQ(TopScreen(), "QuitGameUIScreen");
    Back();
    Move();
    EXPECT_EQ(Level().RemainMove(), 8);

    TapAndSettle("GameHUD/Options");
    game->Wait(0.5);
    game->Tap("GameHUD/Quit");
    game->Wait(1);
    game->Tap("QuitGameUIScreen/Quit");
    // The back key finds no gap between the popups.
    game->Press(Key::Back);
    WaitForScreen("TryAgainScreen");
    EXPECT_EQ(game->OpenScreens().size(), 1);
    TapAndSettle("TryAgainScreen/TryAgain");
    TapAndSettle("PlayScreen/Close");
    WaitForMenu();
}

// The last move is lost while the loading screen takes the player out of the level. Giving up from the loss popup then
// finds the level gone: no second start popup comes over the one that the menu opens.
TEST_F(LossTest, GivingUpALevelAlreadyLeftOpensNothingOverTheMenu) {
    LaunchAt(kLevel, Board(1));
    PlayFromMenu();
    game->TapCell({1, 1});
    Inputs().BroadcastInput(EInputEvent::QuitGamePlayClick);
    game->WaitUntil([&] { return game->CanTap("OutOfMoveScreen/Close"); }, "the loss, over the loading screen");
    game->Wait(0.3);  // once its buttons are live
    game->Tap("OutOfMoveScreen/Close");
    game->WaitUntil([&] { return game->CanTap("MainMenu/Play"); }, "the menu");
    game->Tap("MainMenu/Play");
    game->Wait(3);
    EXPECT_THAT(game->OpenScreens(), testing::ElementsAre("PlayScreen"));
    TapAndSettle("PlayScreen/Play");
    WaitForBoard();
}

TEST_F(LossTest, LosingCostsNothingWithAPackagesUnlimitedLives) {
    LaunchAt(kLevel, Board(1));
    Service<IShopManager>().ApplyProduct(*Service<IMarketManager>().Data()->GetProduct("pack_picnic"));
    PlayFromMenu();
    LoseAndGiveUp();
    Back();
    WaitForMenu();
    EXPECT_EQ(Profile().HeartCount(), 5);
    EXPECT_TRUE(Shows("1 :59 :"));
}

TEST_F(LossTest, ARefillInTheLeagueLeadsToTheLeaguesPopup) {
    LoseTheLastLife(kLeague);
    TapAndSettle("OutOfLivesGamePlayScreen/RefillLives");
    EXPECT_EQ(game->OpenScreens(), std::vector<std::string>{"LeagueScreen"});
}

}  // namespace
}  // namespace yumbo
