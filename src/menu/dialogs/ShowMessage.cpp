/*
 * Opens a dialog, waits until the screen manager hands it over, and only then translates the keys
 * and fills it in. The tasks end when the dialog is filled, not when the player answers.
 */
#include "menu/dialogs/ShowMessage.h"

#include "framework/locator/CServiceLocator.h"
#include "menu/api/Dialogs.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/Localized.h"

namespace yumbo {

// The keys are taken by value because they are read after the wait, when a caller's own strings
// could be gone.
Task<> ShowMessage(std::string titleKey, std::string messageKey, std::string buttonKey, ShowOptions options,
                   Callback<> onContinue) {
    const auto dialog = co_await Screens().ShowAsync<IDialogScreen>(IDialogScreen::ScreenName, options);
    const auto& texts = Service<ILocalizeDetect>();
    dialog->Init(Localized(titleKey), texts.GetTermTranslationNoneToRorevuz(messageKey), Localized(buttonKey),
                 onContinue);
}

Task<> AskToConfirm(std::string messageKey, Callback<> onYes) {
    const auto dialog = co_await Screens().ShowAsync<IMessageYesNoScreen>(IMessageYesNoScreen::ScreenName,
                                                                          {.closePreviouseScreen = true});
    const auto& texts = Service<ILocalizeDetect>();
    // The empty last action means that No only closes the dialog.
    dialog->Init(Localized("AreYourSure"), texts.GetTermTranslationNoneToRorevuz(messageKey), Localized("Yes"),
                 Localized("No"), onYes, {});
}

}  // namespace yumbo
