#include "menu/dialogs/Notify.h"

#include "framework/locator/CServiceLocator.h"
#include "player/api/Localized.h"

namespace yumbo {

void Notify(std::string_view textKey, MessagePopUpPlace place) {
    Service<IMainMenuManagement>().PopUpNotification(Localized(textKey), place);
}

}  // namespace yumbo
