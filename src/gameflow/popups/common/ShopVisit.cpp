/*
 * Leads a player to a shop, either over the running level or as a page of the main menu, and
 * answers the questions that decide between buying and going there.
 */
#include "gameflow/popups/common/ShopVisit.h"

#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IVantoGameManager.h"
#include "market/api/IGameShopScreen.h"
#include "menu/api/IMainMenuScroll.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

Task<> OpenGameShop(Callback<> onClose) {
    const Ref<FUIElement> screen = co_await Screens().ShowAsync(IGameShopScreen::ScreenName);
    // Another kind of screen gets no callback, yet the event below still goes out.
    if (auto* shop = dynamic_cast<IGameShopScreen*>(screen.Get())) shop->Init(onClose);
    Events().BroadcastEvent(ETypeEvent::OnShopOpen, false);
}

void MoveToShopPage() { Service<IMainMenuScroll>().MoveToContent(static_cast<int>(EMainMenuPanelTypes::Shop)); }

// Compares by value even if the types differ in sign. Exactly the price is enough.
bool CanAfford(int price) { return std::cmp_greater_equal(Service<IPlayerProfile>().CoinCount(), price); }

bool IsInGamePlay() { return Service<IVantoGameManager>().GameState() == EGameState::GamePlay; }

}  // namespace yumbo
