/*
 * Shows the general dialog with a title, a message and one button. Both public functions go
 * through ShowDialog and differ in how they make up the message, in their options and in what
 * follows the button.
 */
#include "market/shop/ShopDialogs.h"

#include "framework/locator/CServiceLocator.h"
#include "menu/api/Dialogs.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/Localized.h"

namespace yumbo {
namespace {

std::string Unshaped(const std::string& key) { return Service<ILocalizeDetect>().GetTermTranslationNoneToRorevuz(key); }

// The strings are taken by value because the coroutine still needs them after its co_await, when a
// caller's temporaries may be gone.
Task<> ShowDialog(std::string titleKey, std::string message, std::string buttonKey, ShowOptions options,
                  Callback<> onContinue) {
    const auto dialog = co_await Screens().ShowAsync<IDialogScreen>(IDialogScreen::ScreenName, options);
    dialog->Init(Localized(titleKey), message, Localized(buttonKey), onContinue);
}

}  // namespace

Task<> OpenDialogScreen(std::string titleKey, std::string massageKey, std::string textButtonKey, ShowOptions options) {
    return ShowDialog(std::move(titleKey), Unshaped(massageKey), std::move(textButtonKey), std::move(options), {});
}

Task<> ShowProductDialog(std::string titleKey, Product product, Callback<> onOk) {
    return ShowDialog(std::move(titleKey), Unshaped(product.Name) + "\n" + Unshaped("Addedtoyou"), "Ok",
                      {.closePreviouseScreen = true}, std::move(onOk));
}

}  // namespace yumbo
