#include "menu/dialogs/ShowMessage.h"

#include "framework/locator/CServiceLocator.h"
#include "menu/api/Dialogs.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {

Task<> ShowMessage(std::string titleKey, std::string messageKey, std::string buttonKey, ShowOptions options) {
    const auto dialog = co_await Screens().ShowAsync<IDialogScreen>(IDialogScreen::ScreenName, options);
    const auto& texts = Service<ILocalizeDetect>();
    dialog->Init(texts.GetTermTranslation(titleKey), texts.GetTermTranslationNoneToRorevuz(messageKey),
                 texts.GetTermTranslation(buttonKey), {});
}

}  // namespace yumbo
