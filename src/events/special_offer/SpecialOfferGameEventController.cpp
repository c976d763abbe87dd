/*
 * Keeps whether the offer has been bought and tells the interface when that changes. A successful
 * purchase of one of its products is saved as progress first and announced afterwards, by event
 * and by signal.
 */
#include "events/special_offer/SpecialOfferGameEventController.h"

#include <algorithm>

#include "engine/core/Saturating.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "market/api/IMarketManager.h"

namespace yumbo {

void SpecialOfferGameEventController::Initialize(const GameEventData& data, IGameEventManager& manager) {
    StoredEventController::Initialize(data, manager);
    Service<IMarketManager>().RegisterPurchaseListeners(Bind(this, &SpecialOfferGameEventController::OnPurchaseSuccess),
                                                        {});
}

void SpecialOfferGameEventController::ResetProgressData() {
    StoredEventController::ResetProgressData();
    // Sent after the base has reset the progress, so that listeners who ask for availability see
    // the new state.
    Events().BroadcastEvent(ETypeEvent::OnSpecialOfferUpdate);
}

bool SpecialOfferGameEventController::IsOwnProduct(const std::string& productId) const {
    return std::ranges::count(Definition().Products, productId, &Product::Id) > 0;
}

// A payment offered again after a kill finds its offer marked already, and counts once.
bool SpecialOfferGameEventController::MarkPurchase(const std::string& productId) {
    // A foreign product has nothing to mark here, which counts as success; false comes only from a
    // failed save.
    if (!IsOwnProduct(productId) || IsPurchased()) return true;
    SpecialOfferProgressData marked = Progress();
    marked.ProgressComplete = marked.IsPurchased = true;
    marked.Progress = SaturatingAdd(marked.Progress, 1);
    return SaveProgressNow(std::move(marked));
}

void SpecialOfferGameEventController::OnPurchaseSuccess(const std::string& productId) {
    // MarkPurchase also answers true for foreign products, so without the first test any purchase
    // in the shop would be announced as this offer's.
    if (!IsOwnProduct(productId) || !MarkPurchase(productId)) return;
    Events().BroadcastEvent(ETypeEvent::OnSpecialOfferUpdate);
    _onPurchased();
}

}  // namespace yumbo
