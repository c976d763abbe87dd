// One or two packages at a special price. Buying either ends the offer until its next run.
#pragma once

#include "events/core/StoredEventController.h"
#include "events/special_offer/SpecialOfferData.h"

namespace yumbo {

class SpecialOfferGameEventController final : public StoredEventController<SpecialOfferData, SpecialOfferProgressData> {
public:
    SpecialOfferGameEventController() : StoredEventController(GameEventType::SpecialOffer) {}

    bool IsPurchased() const { return Progress().IsPurchased; }
    Signal<>& OnPurchased() { return _onPurchased; }

    void Initialize(const GameEventData& data, IGameEventManager& manager) override;
    void ResetProgressData() override;
    bool MarkPurchase(const std::string& productId) override;

private:
    bool CheckAvailable() const override { return StoredEventController::CheckAvailable() && !IsPurchased(); }
    bool IsOwnProduct(const std::string& productId) const;
    void OnPurchaseSuccess(const std::string& productId);

    Signal<> _onPurchased;
};

}  // namespace yumbo
