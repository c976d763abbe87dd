/*
 * Drives the offer's home page button: it checks again whether to be active when the offer changes
 * or is bought, and a click reports to analytics and opens the screen.
 */
#include "events/special_offer/SpecialOfferUI.h"

#include "events/special_offer/DefaultSpecialOfferScreen.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

void SpecialOfferUI::AddListeners() {
    GameEventUI::AddListeners();
    Events().ListenToEvent(ETypeEvent::OnSpecialOfferUpdate, Bind(this, &SpecialOfferUI::CheckActivateStatus));
}

void SpecialOfferUI::Show() {
    GameEventUI::Show();
    Controller().OnPurchased().Add(Bind(this, &SpecialOfferUI::CheckActivateStatus));
}

void SpecialOfferUI::Hide() {
    GameEventUI::Hide();
    // Undoes what Show added, so object and method must be the same in both places.
    Controller().OnPurchased().Remove(Bind(this, &SpecialOfferUI::CheckActivateStatus));
}

void SpecialOfferUI::OnClickButton() {
    auto& analytics = Service<IFAnalytics>();
    analytics.SpecialOfferMainSceneClick(Event().Data().Name);
    analytics.SendSpecialOfferPopupView(Event().Data().Name, "Clicked");
    OpenSpecialOfferScreen();
}

Task<> DefaultOfferUI::OpenSpecialOfferScreen() {
    const auto screen = co_await Screens().ShowAsync<DefaultSpecialOfferScreen>(DefaultSpecialOfferScreen::SCREEN_NAME);
    // The screen gets its controller only once ShowAsync has finished, at every opening.
    screen->Initialize(Controller());
}

}  // namespace yumbo
