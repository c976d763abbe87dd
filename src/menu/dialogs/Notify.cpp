#include "menu/dialogs/Notify.h"

#include "framework/locator/CServiceLocator.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {

void Notify(std::string_view textKey, MessagePopUpPlace place) {
    Service<IMainMenuManagement>().PopUpNotification(Service<ILocalizeDetect>().GetTermTranslation(textKey), place);
}

}  // namespace yumbo
