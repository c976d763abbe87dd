#include "events/special_offer/SpecialOfferGameEventController.h"

#include <algorithm>

#include "engine/core/Clamped.h"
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
    Events().BroadcastEvent(ETypeEvent::OnSpecialOfferUpdate);
}

void SpecialOfferGameEventController::OnPurchaseSuccess(const std::string& productId) {
    if (std::ranges::count(Definition().Products, productId, &Product::Id) == 0) return;
    SpecialOfferProgressData& progress = EditProgress();
    progress.ProgressComplete = progress.IsPurchased = true;
    progress.Progress = AddClamped(progress.Progress, 1);
    SaveProgress();
    Events().BroadcastEvent(ETypeEvent::OnSpecialOfferUpdate);
    _onPurchased();
}

}  // namespace yumbo
