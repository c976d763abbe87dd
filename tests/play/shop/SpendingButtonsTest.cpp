// Every button that spends coins or takes a payment waits until its popup has come in: taps on it while the popup moves
// buy nothing, nor do the quick taps that go on from those, and once the player has paused a tap buys as before.
#include <functional>

#include "board/api/ILevelManager.h"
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

namespace yumbo {
namespace {

constexpr uint32_t kCoins = 1000;
// What the starter pack brings.
constexpr int64_t kStarterCoins = 500;

// A tap in the red corner is the only move, and the level is lost.
constexpr const char* kLastMove =
    "moves 1\ngoal red 2\ngoal yellow 50\ngroup ? blue green\nboard at 1 1\n? ? ? ?\nb b g g\nr r g g\n";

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

}  // namespace
}  // namespace yumbo
