#include "menu/dialogs/ShowMessage.h"

#include "framework/locator/CServiceLocator.h"
#include "menu/api/Dialogs.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {

Task<> ShowMessage(std::string titleKey, std::string messageKey, std::string buttonKey, ShowOptions options,
                   Callback<> onContinue) {
    const auto dialog = co_await Screens().ShowAsync<IDialogScreen>(IDialogScreen::ScreenName, options);
    const auto& texts = Service<ILocalizeDetect>();
    dialog->Init(texts.GetTermTranslation(titleKey), texts.GetTermTranslationNoneToRorevuz(messageKey),
                 texts.GetTermTranslation(buttonKey), onContinue);
}

Task<> AskToConfirm(std::string messageKey, Callback<> onYes) {
    const auto dialog = co_await Screens().ShowAsync<IMessageYesNoScreen>(IMessageYesNoScreen::ScreenName,
                                                                          {.closePreviouseScreen = true});
    const auto& texts = Service<ILocalizeDetect>();
    dialog->Init(texts.GetTermTranslation("AreYourSure"), texts.GetTermTranslationNoneToRorevuz(messageKey),
                 texts.GetTermTranslation("Yes"), texts.GetTermTranslation("No"), onYes, {});
}

}  // namespace yumbo
