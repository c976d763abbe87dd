/*
 * Runs the shop as a screen: it starts the product list, shows the coin balance and plays the
 * enter and exit clips. _isShowing tells a fresh opening from a repeated OnEnter.
 */
#include "market/shop/GameShopScreen.h"

#include "engine/anim/Animation.h"
#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Text.h"
#include "market/shop/ShopMainMenu.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

void GameShopScreen::Initialization() {
    _mainShop->Initialize(false);
    // Keeps the balance current when something is bought while the screen is open.
    Events().ListenToEvent(ETypeEvent::BuyPakage, Bind(this, &GameShopScreen::ShowCoins));
}

Task<> GameShopScreen::OnEnter() {
    // After the busy overlay the list stays where it was.
    if (!std::exchange(_isShowing, true)) {
        _animation->Play(kEnterClip);
        _mainShop->EnableMoreOptions();
        _mainShop->ResetScroll();
    }
    // Done on repeated entries too, since OnClosing switches the shop off.
    _mainShop->SetEnabled(true);
    ShowCoins();
    co_return;
}

Task<> GameShopScreen::OnExit() {
    // Lets the next OnEnter play its clip and reset the scroll again.
    _isShowing = false;
    _animation->Play(kExitClip);
    // Holds back the end of the exit while the clip plays.
    co_await Seconds(kExitSeconds);
}

void GameShopScreen::ShowCoins() { _coins->Set(look::Grouped(Service<IPlayerProfile>().CoinCount())); }

void GameShopScreen::OnCloseScreen() {
    PlaySound(EClipName::CloseClick);
    Close();
}

Task<> GameShopScreen::OnClosing() {
    _mainShop->SetEnabled(false);
    co_return;
}

}  // namespace yumbo
