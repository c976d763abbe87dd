#include "events/view/EventPurchase.h"

#include "framework/locator/CServiceLocator.h"
#include "market/api/IMarketManager.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/ShowMessage.h"

namespace yumbo {

bool RequireStore() {
    if (Service<IMarketManager>().IsAvailable()) return true;
    ShowMessage("Store", "NoStoreInstalled", "Exit");
    return false;
}

Task<> PurchaseBehindWaitScreen(std::string productId, std::string shopName) {
    co_await Screens().ShowAsync(IWaitScreen::ScreenName);
    try {
        co_await Service<IMarketManager>().Purchase(productId, shopName);
    } catch (...) {
        Log::Exception();
    }
    co_await CloseWaitScreen();
}

// The shop takes it down by itself after a failure.
Task<> CloseWaitScreen() {
    if (Screens().IsScreenInList(IWaitScreen::ScreenName)) co_await Screens().CloseAsync(IWaitScreen::ScreenName);
}

}  // namespace yumbo
