/*
 * Shows the season pass while it is on sale, and checks this again on three events of the game.
 * The pass is looked up afresh at each use, because there may be none: the view is then hidden and
 * a tap does nothing.
 */
#include "market/shop/SeasonPassItemUI.h"

#include "events/api/IGameEventManager.h"
#include "events/api/ISeasonPassGameEventController.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "look/Text.h"

namespace yumbo {
namespace {

ISeasonPassGameEventController* Pass() {
    return Service<IGameEventManager>().GetEvent<ISeasonPassGameEventController>();
}

}  // namespace

void SeasonPassItemUI::Initialize(const Product& product) {
    using enum ETypeEvent;
    for (ETypeEvent event : {OnMainMenuShowUp, OnRefreshProgress, OnSeasonPassRepaintAll}) {
        Events().ListenToEvent(event, Bind(this, &SeasonPassItemUI::CheckActivate));
    }
    CheckActivate();
    EventItemUI::Initialize(Pass() ? Pass()->GetSeasonPassData().Product : product);
}

bool SeasonPassItemUI::CheckActivate() {
    const auto* pass = Pass();
    // The null check must stay first, as the other three tests call the pass.
    const bool isOnSale = pass && pass->IsAvailable() && pass->IsActiveTime(DateTime::UtcNow()) && !pass->IsPurchased();
    GetNode().SetActive(isOnSale);
    return isOnSale;
}

void SeasonPassItemUI::SetupUI() {
    // The price has its own text on the strip, which leaves the button free for a word.
    _priceText->Set(PriceLabel(" "));
    _titelText->Set(Data().Name);
    _confirmButtonText->Set("Activate");
}

void SeasonPassItemUI::Activate() {
    if (auto* pass = Pass()) pass->ActivateSeasonPass({});
}

}  // namespace yumbo
