// Every button that spends coins or takes a payment waits until its popup has come in: taps on it while the popup moves
// buy nothing, nor do the quick taps that go on from those, and once the player has paused a tap buys as before.
#include <functional>

#include "board/api/ILevelManager.h"
#include "drive/Protocol.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/PressRuns.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/GameflowScreens.h"
#include "gameflow/api/PopupNames.h"
#include "market/api/IGameShopScreen.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/EPowerUpType.h"
#include "support/GameTest.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

constexpr uint32_t kCoins = 1000;
// What the starter pack brings.
constexpr int64_t kStarterCoins = 500;

// A tap in the red corner is the only move, and the level is lost.
const std::string kLastMove = RedCornerLevel(1, false, 1);

class SpendingButtonsTest : public GameTest {
protected:
    static IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }

    void OutOfMoves() {
        game->StartText(kLastMove);
        game->TapCell({1, 1});
        WaitForScreen("OutOfMoveScreen");
    }
    void OfferHammers() {
        game->StartText(kLastMove);
        Screens().ShowAsync<IBuyPowerUpScreen>(IBuyPowerUpScreen::ScreenName).Result()->Init(EPowerUpType::Hammer);
    }
    void OutOfLives(const char* screen) {
        while (Profile().HeartCount() > 0) Profile().RemoveHeart(1);
        Screens().ShowAsync(screen);
    }
    void OpenTheShop() { Screens().ShowAsync<IGameShopScreen>(IGameShopScreen::ScreenName).Result()->Init({}); }
    void AskTheStore() {
        TapAndSettle("MainMenu/ShopTab");
        game->Tap("ShopPage/pack_starter");
        WaitForScreen("StandInDialog");
    }
    void ChangeName() {
        TapAndSettle("MainMenu/Settings");
        game->Wait(1);
        game->Tap("SettingMainMenuScreen/ChangeName");
        WaitForScreen("InputNameScreen");
    }
    void Rename() {
        game->Tap("InputNameScreen/NicknameField");
        game->Press(Key::SelectAll);
        game->Type("Grace");
        TapAndSettle("InputNameScreen/Change");
        game->Wait(1);
    }
};

TEST_F(SpendingButtonsTest, EachWaitsForItsPopupToComeIn) {
    struct Spender {
        std::string button;
        std::function<void()> open;
        int64_t price;                   // below zero: coins bought
        std::function<void()> buy = {};  // none: a tap on the button
        bool asksTheStore = false;       // what it buys is paid for in the store\'s question
    };
    const Spender spenders[] = {
        {"OutOfMoveScreen/PlayOn", [this] { OutOfMoves(); }, 100},
        {"BuyPowerUpScreen/Buy", [this] { OfferHammers(); }, 100},
        {"OutOfLivesMainMenuScreen/RefillLives", [this] { OutOfLives(SCREEN_OUT_OF_LIVE_MAINMENU); }, 100},
        {"OutOfLivesGamePlayScreen/RefillLives", [this] { OutOfLives(SCREEN_OUT_OF_LIVE_GAMEPLAY); }, 100},
        {"InputNameScreen/Change", [this] { ChangeName(); }, IOnlineService::kChangeNameCost, [this] { Rename(); }},
        {"StandInDialog/TestStoreBuy", [this] { AskTheStore(); }, -kStarterCoins},
        {"GameShopScreen/pack_starter", [this] { OpenTheShop(); }, 0, {}, true},
    };
    for (const Spender& spender : spenders) {
        Launch({.level = 40});
        Service<IOnlineService>().ApplyNikeName("Ada", 1, {}, {});
        Profile().RemoveCoin(Profile().CoinCount());
        Profile().AddCoin(kCoins);
        spender.open();
        const std::string screen = spender.button.substr(0, spender.button.find('/'));

        EXPECT_GT(TapWhileComingIn(spender.button), 3) << spender.button;
        // However long the taps go on once it has come in, they are one run.
        TapAtAQuickPace(spender.button, 4);
        EXPECT_EQ(Profile().CoinCount(), kCoins) << spender.button;
        EXPECT_EQ(TopScreen(), screen) << spender.button;
        game->Wait(ui::PressRuns::kPause);
        EXPECT_TRUE(game->CanTap(spender.button)) << spender.button;

        spender.buy ? spender.buy() : TapAndSettle(spender.button);
        game->Wait(1);
        EXPECT_EQ(Profile().CoinCount(), kCoins - spender.price) << spender.button;
        if (spender.asksTheStore) EXPECT_EQ(TopScreen(), "StandInDialog") << spender.button;
    }
}

// The store's question comes up over the pack that was tapped. A tap that goes on from that one buys nothing; one after
// a pause buys the pack, once.
TEST_F(SpendingButtonsTest, TheStoresQuestionTakesNoTapOfTheRunThatAskedIt) {
    Launch({.level = 40});
    const uint32_t coins = Profile().CoinCount();
    AskTheStore();
    game->Wait(0.2);
    game->Tap("StandInDialog/TestStoreBuy");
    game->Wait(2);
    EXPECT_EQ(Profile().CoinCount(), coins);
    ASSERT_EQ(TopScreen(), "StandInDialog");

    game->Wait(1);
    game->Tap("StandInDialog/TestStoreBuy");
    game->Wait(2);
    game->Settle();
    EXPECT_EQ(Profile().CoinCount(), coins + kStarterCoins);
    EXPECT_NE(TopScreen(), "StandInDialog");
}

// The driver tells a program that a tap on a control that spends did nothing because it carried on a run, and why, and
// a settle waits the run out: the next tap buys.
TEST_F(SpendingButtonsTest, TheDriverSaysWhenATapIsRefusedAndSettlesPastThePause) {
    Launch({.level = 40});
    const uint32_t coins = Profile().CoinCount();
    // While the question comes in, and then while the taps before it go on.
    AskTheStore();
    EXPECT_EQ(Answer(*game, "settle"), R"({"ok":true})");
    EXPECT_TRUE(game->CanTap("StandInDialog/TestStoreBuy"));

    game->Tap("StandInDialog/TestStoreCancel");
    game->WaitUntil([this] { return game->CanTap("ShopPage/pack_starter"); }, "the pack", 0.5);
    game->Tap("ShopPage/pack_starter");
    WaitForScreen("StandInDialog");
    EXPECT_EQ(Answer(*game, "tap StandInDialog/TestStoreBuy"), R"({"ok":true,"refused":"run"})");
    EXPECT_EQ(Answer(*game, "tap StandInDialog/TestStoreBuy"), R"({"ok":true,"refused":"run"})");
    EXPECT_EQ(Profile().CoinCount(), coins);
    EXPECT_EQ(Answer(*game, "settle"), R"({"ok":true})");
    EXPECT_TRUE(game->CanTap("StandInDialog/TestStoreBuy"));
    EXPECT_EQ(Answer(*game, "tap StandInDialog/TestStoreBuy"), R"({"ok":true})");
    game->Wait(2);
    EXPECT_EQ(Profile().CoinCount(), coins + kStarterCoins);
}

// A page that slides in, by its tab or by a swipe, brings its spending controls in as a popup's entrance does, and so
// does a list that is pulled and springs back: a player tapping on where a pack's price comes, at any steady pace,
// opens no question until the taps pause.
TEST_F(SpendingButtonsTest, APageThatSlidesInTakesNoTapOfTheRunThatBroughtIt) {
    struct Way {
        const char* name;
        std::function<void()> bring;
        double every;  // seconds from one tap to the next
    };
    const auto swipe = [this] {
        for (int page = 0; page < 2; ++page) {
            game->Drag({120, 400}, {420, 400});
            game->Wait(0.3);
        }
    };
    const Way ways[] = {
        {"tab", [this] { game->Tap("MainMenu/ShopTab"); }, 0.25},
        {"tab", [this] { game->Tap("MainMenu/ShopTab"); }, 0.5},
        {"swipe", swipe, 0.4},
        {"pull",
         [this] {
             TapAndSettle("MainMenu/ShopTab");
             game->Wait(2);
             game->Drag({150, 400}, {150, 700});
         },
         0.3},
    };
    for (const auto& [name, bring, every] : ways) {
        Launch({.level = 40});
        // Where the price stands once the page is in.
        TapAndSettle("MainMenu/ShopTab");
        const Vec2 price = ui::FindReachable("ShopPage/pack_starter").value().point;
        TapAndSettle("MainMenu/HomeTab");
        game->Wait(2);

        bring();
        double tapped = 0;
        for (; tapped < 3 && TopScreen().empty(); tapped += every) {
            game->Wait(every);
            game->TapAt(price);
        }
        EXPECT_EQ(TopScreen(), "") << name << " every " << every << " s: opened by the tap at " << tapped << " s";
        if (!TopScreen().empty()) continue;
        game->Wait(ui::PressRuns::kPause);
        game->TapAt(price);
        WaitForScreen("StandInDialog", 2);
    }
}

}  // namespace
}  // namespace yumbo
