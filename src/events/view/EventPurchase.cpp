#include "events/view/EventPurchase.h"

#include <algorithm>
#include <cmath>

#include "framework/locator/CServiceLocator.h"
#include "look/Localizer.h"
#include "market/api/IMarketManager.h"
#include "menu/api/Dialogs.h"
#include "menu/api/IMainMenuManagement.h"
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

// Commas set every three digits apart; the label writes them in the language's own mark: 12,900, 12.900, 12 900 or
// the Arabic digit-group mark.
std::string GroupedPrice(double price) {
    constexpr size_t kGroup = 3;
    std::string digits = std::to_string(std::llround(price));
    const size_t firstDigit = digits.starts_with('-') ? 1 : 0;
    for (size_t at = digits.size(); at > firstDigit + kGroup;) digits.insert(at -= kGroup, ",");
    return digits;
}

look::Words PriceWords(std::string_view gap, std::string_view figure) {
    return look::PriceWithUnit(Service<IMainMenuManagement>().MarketUnit(), gap, figure);
}

}  // namespace yumbo
