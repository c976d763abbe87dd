/*
 * Carries a purchase from the tap to the dialog that tells how it ended. HandleProduct shows the
 * wait screen and awaits the market. For the main menu's list, the listeners OnPurchaseSuccess and
 * OnPurchaseFailed report the outcome; HandleProduct reports a failure itself if the wait screen
 * is still up afterwards. The two flags and the two counters keep these coroutines from getting in
 * each other's way.
 */
#include <algorithm>

#include "engine/core/Wait.h"
#include "events/api/IGameEventController.h"
#include "events/api/IGameEventManager.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "market/api/IMarketManager.h"
#include "market/api/IShopManager.h"
#include "market/shop/ShopDialogs.h"
#include "market/shop/ShopMainMenu.h"
#include "menu/api/Dialogs.h"
#include "menu/api/IMainMenuManagement.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {
namespace {

// Matches by name, as AddEventProducts does.
bool IsEventOffer(const Product& product) {
    return std::ranges::any_of(Service<IGameEventManager>().Events(),
                               [&](const IGameEventController* event) { return event->Data().Name == product.Name; });
}

void RefreshHeaderCoins() { Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader); }

// For analytics, and the text key of the dialog. Null for the failures that pass in silence.
const char* ReasonOf(MarketErrorCode errorCode) {
    switch (errorCode) {
        case MarketErrorCode::NoConsume: return "NoConsume";
        case MarketErrorCode::NoInternet: return "NoInternet";
        case MarketErrorCode::NoShop: return "NoShop";
        default: return nullptr;
    }
}

}  // namespace

Task<> ShopMainMenu::HandleProduct(Product product) {
    auto& market = Service<IMarketManager>();
    if (!market.IsAvailable()) co_return co_await OpenDialogScreen("Store", "NoStoreInstalled", "Exit", {});
    if (!IsEnabled() || _buttonLockState) co_return;

    // Kept for ShowFailure, which passes it to analytics.
    _currentProduct = product;
    Service<IFAnalytics>().PackageClicked(&product, market.MarketName(), ShopName());
    co_await Screens().ShowAsync(IWaitScreen::ScreenName);
    PurchaseResult result;
    _isAwaitingStore = true;
    try {
        result = co_await market.Purchase(product.Id, ShopName());
    } catch (...) {
        // Not rethrown, so that the flag below is cleared; while it is set, no success dialog
        // opens.
        Log::Exception();
    }
    _isAwaitingStore = false;
    // The level's list registers no purchase listeners, so a one-time product sold there leaves
    // the list here.
    RemoveBoughtOneTimeProducts();

    // The listeners below take the overlay down, except in a level and for an event's offer.
    if (!Screens().IsScreenInList(IWaitScreen::ScreenName)) co_return;
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);
    if (!result.IsSuccess) co_await ShowFailure(result.ErrorCode);
}

Task<> ShopMainMenu::OnPurchaseSuccess(std::string productId) {
    const Product* product = Service<IMarketManager>().Data()->GetProduct(productId);
    if (!product) co_return;
    // The event shows its own outcome.
    if (IsEventOffer(*product)) co_return RefreshHeaderCoins();
    // Stands before the check for a disabled list, so that such a list loses the sold product too.
    if (Service<IShopManager>().CheckDisposable(productId)) RemoveProductInUI(productId);
    if (!IsEnabled()) co_return;

    // Copied because the coroutine waits below, and the pointer need not stay good that long.
    const Product shown = *product;
    // Each success draws a number. Of two, with turns 0 and 1, the second waits until the first
    // has raised _successDialogsShown to 1.
    const int turn = _successDialogsQueued++;
    co_await Until([this, turn] {
        return turn == _successDialogsShown && !_isAwaitingStore &&
               !Screens().IsScreenInList(IDialogScreen::ScreenName);
    });
    try {
        co_await Screens().CloseAsync(IWaitScreen::ScreenName);
        co_await ShowProductDialog("SuccesShopping", shown, Unowned([] { RefreshHeaderCoins(); }));
    } catch (...) {
        Log::Exception();
    }
    // Raised after an exception too, or every later turn would wait for ever.
    ++_successDialogsShown;
}

Task<> ShopMainMenu::OnPurchaseFailed(std::string, std::string, MarketErrorCode errorCode) {
    if (!IsEnabled() || _buttonLockState) co_return;
    // Until this is cleared, taps are ignored and further failures are dropped.
    _buttonLockState = true;
    try {
        // With the wait screen gone, HandleProduct ends at its own check and does not report the
        // failure again.
        co_await Screens().CloseAsync(IWaitScreen::ScreenName);
        co_await ShowFailure(errorCode);
    } catch (...) {
        Log::Exception();
    }
    _buttonLockState = false;
}

Task<> ShopMainMenu::ShowFailure(MarketErrorCode errorCode) {
    const char* reason = ReasonOf(errorCode);
    if (!reason) co_return;
    // The product is null if no purchase was started from this list.
    Service<IFAnalytics>().PackagePurchaseFail(_currentProduct ? &*_currentProduct : nullptr,
                                               Service<IMarketManager>().MarketName(), reason, ShopName());
    if (errorCode != MarketErrorCode::NoInternet) {
        co_await OpenDialogScreen("Error", reason, "Ok");
    } else if (_isMainMenuShop) {
        Service<IMainMenuManagement>().ShowNoInternetPopup();
    } else {
        // The menu's notices cannot be seen from a level.
        co_await OpenDialogScreen("Error", "NoShop", "Ok");
    }
}

}  // namespace yumbo
