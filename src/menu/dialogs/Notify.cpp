/*
 * Translates a text key and shows it as a main menu notice; a refusal also tells the widget
 * system, after the notice.
 */
#include "menu/dialogs/Notify.h"

#include "engine/ui/WidgetSystem.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/Localized.h"

namespace yumbo {

void Notify(std::string_view textKey, MessagePopUpPlace place) {
    Service<IMainMenuManagement>().PopUpNotification(Localized(textKey), place);
}

void Refuse(std::string_view textKey) {
    Notify(textKey, MessagePopUpPlace::Up);
    Local<ui::WidgetSystem>().Refuse();
}

}  // namespace yumbo
