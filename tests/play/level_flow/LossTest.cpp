#include <functional>

#include "LevelFlowTest.h"
#include "board/api/IGridManager.h"
#include "board/api/IInputManager.h"
#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "gameflow/api/IHeartManager.h"
#include "gameflow/hud/GameHUD.h"
#include "market/api/IMarketManager.h"
#include "market/api/IShopManager.h"
#include "player/api/Localized.h"
#include "presentation/api/EPowerUpType.h"
#include "presentation/api/IPowerUpManager.h"
#include "support/Reports.h"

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

    // What the home header's lives panel shows, while it shows: its count or its unlimited heart, and its time.
    static std::string LivesPanel() {
        Node* canvas = Node::FindWithTag("MainCanvas");
        Node* panel = canvas ? canvas->FindDeep("Lives") : nullptr;
        if (!panel || !panel->ActiveInHierarchy()) return "";
        std::string shown;
        for (const ui::Label* label : panel->GetAllInChildren<ui::Label>(false)) shown += label->Text() + "|";
        const auto images = panel->GetAllInChildren<ui::Image>(false);
        if (std::ranges::count(images, Sprite("ui/heart_unlimited"), &ui::Image::GetSprite) > 0) shown += "∞";
        return shown;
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

// An offer in a level that the player is too short of coins for goes, and then the shop comes in: after "Play on", its
// short close and then 0.7 s of the board at rest; after a power-up's Buy, its close and then the shop; a refill of
// lives hands over as it goes. Taps on the board and the heads-up display in between do nothing, and closing the shop
// comes back to the offer, once.
TEST_F(LossTest, AnOfferThePlayerCannotAffordClosesBeforeTheShopComesIn) {
    constexpr int kShortClose = 0.4 * 60 + 1;
    constexpr int kPlayOnPause = 0.7 * 60;
    constexpr int kTaskFrames = 3;
    constexpr int kTapFrames = 2;  // a tap presses in one frame and lets go in the next
    struct Offer {
        std::string button;
        std::function<void()> start;  // up to the board, where one is
        std::function<void()> bring;
        bool closesFirst;
        int pause;  // frames from the end of the close to the shop
    };
    const Offer offers[] = {
        {"OutOfMoveScreen/PlayOn",
         [this] {
             LaunchAt(kLevel, Board(1));
             PlayFromMenu();
         },
         [this] { Move(); }, true, kPlayOnPause},
        {"BuyPowerUpScreen/Buy",
         [this] {
             LaunchAt(kLevel, Board(9));
             PlayFromMenu();
             while (Profile().GetPowerUpCount(EPowerUpType::Hammer) > 0)
                 Profile().DeacreasePowerUpCount(EPowerUpType::Hammer);
         },
         [this] { TapAndSettle("GameHUD/Hammer"); }, true, 0},
        {"OutOfLivesGamePlayScreen/RefillLives", [this] { LoseTheLastLife(); }, [] {}, false, 0},
    };
    for (const auto& [button, start, bring, closesFirst, pause] : offers) {
        const std::string screen = button.substr(0, button.find('/'));
        start();
        // Where a player's taps on the heads-up display land.
        std::vector<Vec2> taps;
        for (const char* widget : {"GameHUD/Options", "GameHUD/Hammer", "GameHUD/Oven"})
            if (const auto reachable = ui::FindReachable(widget)) taps.push_back(reachable->point);
        if (TopScreen().empty()) ASSERT_EQ(taps.size(), 3u) << button;
        bring();
        WaitForScreen(screen);
        SetCoins(0);
        game->Wait(1);
        const std::optional<BoardView> before = BoardView::Capture();
        const Node& popup = *Node::FindWithTag("ScreenCanvas")->Find(screen);
        // On the board's bottom row and the heads-up display in turn, from the press on. What any of them set going
        // is counted.
        int tap = 0;
        int acted = 0;
        const auto tapAround = [&] {
            if (!before || taps.empty()) return;
            if (++tap % 2 == 0)
                game->TapCell({1 + tap / 2 % 2, 1});
            else
                game->TapAt(taps[tap / 2 % taps.size()]);
            const BoardView now = BoardView::Capture().value();
            acted += now.moves != before->moves || now.score != before->score ||
                     Service<IPowerUpManager>().IsPowerUpActive() || dynamic_cast<GameHUD&>(Hud()).IsOptionPanelOpen();
        };

        game->Tap(button);
        const int tapped = Time::FrameCount();
        int shopWhileClosing = 0;
        while (Time::FrameCount() - tapped < 10 * 60 && popup.ActiveSelf()) {
            shopWhileClosing += TopScreen() == "GameShopScreen";
            tapAround();
            game->Frame();
        }
        const int closed = Time::FrameCount();
        EXPECT_LE(closed - tapped, kShortClose + kTapFrames) << button;
        if (closesFirst) EXPECT_EQ(shopWhileClosing, 0) << button;
        while (Time::FrameCount() - closed < 10 * 60 && TopScreen() != "GameShopScreen") {
            EXPECT_TRUE(game->OpenScreens().empty()) << button << " at frame " << Time::FrameCount() - closed;
            tapAround();
            game->Frame();
        }
        // A delay of the task manager runs once its clock has passed the delay and the frame that set it.
        EXPECT_GE(Time::FrameCount() - closed, pause) << button;
        EXPECT_LE(Time::FrameCount() - closed, pause + kTaskFrames + kTapFrames) << button;
        EXPECT_EQ(game->OpenScreens(), std::vector<std::string>{"GameShopScreen"}) << button;
        EXPECT_EQ(acted, 0) << button << ", of " << tap << " taps";
        TapAndSettle("GameShopScreen/Close");
        WaitForScreen(screen);
        EXPECT_EQ(game->OpenScreens(), std::vector<std::string>{screen}) << button;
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
    EXPECT_EQ(Received("app", "std_spend_currency Life").size(), 0u);
}

// Unlimited lives keep every life, so nothing of the quit speaks of one: neither its warning, nor the analytics, nor
// the lives panel at home on the way back.
TEST_F(LossTest, QuittingWarnsOfAndReportsALifeOnlyWhenOneIsSpent) {
    // Unlimited lives from the start, or from a pack bought in the level, after its life was taken.
    enum class Grant { None, AtHome, InTheLevel };
    for (const Grant grant : {Grant::None, Grant::AtHome, Grant::InTheLevel}) {
        const bool isUnlimited = grant != Grant::None;
        LaunchAt(kLevel, Board(9));
        if (grant == Grant::AtHome) Service<IHeartManager>().StartUnlimitedHeart(3600);
        PlayFromMenu();
        if (grant == Grant::InTheLevel) Service<IHeartManager>().StartUnlimitedHeart(3600);
        Back();
        ASSERT_EQ(TopScreen(), "QuitGameUIScreen");
        EXPECT_EQ(Shows(Localized("YouWillLoseALife")), !isUnlimited) << int(grant);
        // Every frame from the quit on, the loading screen's too.
        std::vector<std::string> panels;
        game->WrapFrames([&](const std::function<void()>& frame) {
            frame();
            if (const std::string panel = LivesPanel(); !panel.empty() && (panels.empty() || panels.back() != panel))
                panels.push_back(panel);
        });
        game->Tap("QuitGameUIScreen/Quit");
        WaitForScreen("TryAgainScreen");
        Back();
        WaitForMenu();
        game->Wait(2);
        EXPECT_EQ(Profile().HeartCount(), isUnlimited ? 5 : 4);
        EXPECT_EQ(Received("app", "std_spend_currency").size(), isUnlimited ? 0u : 1u) << int(grant);
        for (const std::string& panel : panels) {
            EXPECT_EQ(panel.ends_with("∞"), isUnlimited) << panel;
            if (isUnlimited) EXPECT_FALSE((panel.find("30 :00") != std::string::npos)) << panel;
        }
        game.reset();
    }
}

TEST_F(LossTest, ARefillInTheLeagueLeadsToTheLeaguesPopup) {
    LoseTheLastLife(kLeague);
    TapAndSettle("OutOfLivesGamePlayScreen/RefillLives");
    EXPECT_EQ(game->OpenScreens(), std::vector<std::string>{"LeagueScreen"});
}

}  // namespace
}  // namespace yumbo
