/*
 * Shows the offer's packages, sends a click on one to the store and counts down the remaining
 * time. The controller's availability decides how long the screen stays: it is checked each
 * second, at each offer update and before a purchase. Initialize must run before any of these,
 * since they use the controller without a null test.
 */
#include "events/special_offer/DefaultSpecialOfferScreen.h"

#include "engine/core/Wait.h"
#include "events/special_offer/DefaultSpecialOfferPackage.h"
#include "events/special_offer/SpecialOfferGameEventController.h"
#include "events/view/EventPurchase.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/utility/TextUtillity.h"
#include "look/Text.h"
#include "player/api/Localized.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

void DefaultSpecialOfferScreen::Initialize(SpecialOfferGameEventController& eventController) {
    // The exchange yields the previous controller, which is null only at the first opening, so the
    // listener and the click handlers are not added again later.
    if (!std::exchange(_controller, eventController)) {
        Events().ListenToEvent(ETypeEvent::OnSpecialOfferUpdate, Bind(this, &DefaultSpecialOfferScreen::UpdateUI));
        InitializePackages();
    }
    StartRoutine(TickRemainTime());
}

void DefaultSpecialOfferScreen::InitializePackages() {
    const SpecialOfferData& offer = _controller->Definition();
    const auto views = offer.HasTwoPackage ? _packageUIs : std::vector{_singlePackage};
    // The shorter list sets the limit: two views with one product show one package, and the other
    // stays hidden.
    for (size_t i = 0; i < std::min(views.size(), offer.Products.size()); ++i) {
        views[i]->GetNode().SetActive(true);
        views[i]->Initialize(offer.Products[i]).RegisterOnClick(Bind(this, &DefaultSpecialOfferScreen::PurchaseEvent));
    }
}

// The product is taken by value because the coroutine still needs it after it has been suspended.
Task<> DefaultSpecialOfferScreen::PurchaseEvent(Product product) {
    if (!_controller->IsAvailable() || !RequireStore()) co_return;
    Service<IFAnalytics>().SpecialOfferPopupBuyClick(product.Name);
    co_await PurchaseBehindWaitScreen(product.Id, "SpecialOffer");
}

void DefaultSpecialOfferScreen::UpdateUI() {
    if (!_controller->IsAvailable()) Close();
}

void DefaultSpecialOfferScreen::OnExitButton() {
    // The screen is shown before Initialize gives it a controller, so an early exit can find none.
    if (_controller) Service<IFAnalytics>().SpecialOfferPopupViewClose(_controller->Data().Name);
    Close();
}

Task<> DefaultSpecialOfferScreen::TickRemainTime() {
    while (_controller->IsAvailable()) {
        const TimeSpan remaining = _controller->GetTimeUntilExpire(DateTime::UtcNow());
        _remainTimeText->Set(look::Digits(Shaped(TextUtillity::ConvertFormatToTimerWithTitle(remaining))));
        co_await Seconds(1);
    }
    Close();
}

}  // namespace yumbo
