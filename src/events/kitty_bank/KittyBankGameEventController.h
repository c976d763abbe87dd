// Every win drops coins into a bank. Once full it can be bought for a limited time, which ends the event. The event
// itself pays nothing: the market grants the product.
#pragma once

#include "events/core/StoredEventController.h"
#include "events/kitty_bank/KittyBankData.h"
#include "market/api/PurchaseResult.h"

namespace yumbo {

class IFAnalytics;

class KittyBankGameEventController final : public StoredEventController<KittyBankData, KittyBankProgressData> {
public:
    // The running one; empty if there is none.
    static Ref<KittyBankGameEventController> Find();

    KittyBankGameEventController() : StoredEventController(GameEventType::KittyBank) {}

    bool IsStorageFulled() const { return Progress().CoinCollected >= Definition().MaxStorage; }
    // Whether a win would add coins now.
    bool CanCollect() const;
    // A win has added coins that the player has not been shown yet.
    bool ShowPopup() const { return _showPopup; }
    void RegisterOnPurchased(const Callback<>& onPurchase) { _onPurchased.Add(onPurchase); }
    // An amount that the bank cannot hold empties it.
    void SetStorage(int amount);
    // Sends one of the reports that carry the bank's state.
    void Report(void (IFAnalytics::*report)(bool, int, std::string_view)) const;

    void Initialize(const GameEventData& data, IGameEventManager& manager) override;
    void ResetProgressData() override;
    void SaveProgressData(std::optional<bool> isLevelWin) override;
    void ShowEventPopup(Callback<> doneCallBack) override;
    bool MarkPurchase(const std::string& productId) override;

    // The bank stays open past EndTime, up to its deadline, and so does its countdown.
    bool IsActiveTime(DateTime now) const override { return Data().StartTime <= now && now <= Deadline(); }
    bool IsExpiredTime(DateTime now) const override { return now >= Deadline(); }
    TimeSpan CalculateRemainTime() const override { return WholeSecondsTo(Deadline()); }
    bool TimerDeactive() const override { return IsPreviewTime(DateTime::UtcNow()) || !CheckAvailable(); }

private:
    bool CheckAvailable() const override { return StoredEventController::CheckAvailable() && !Progress().IsPurchased; }
    DateTime Deadline() const;
    void OnPurchaseSuccess(const std::string& productId);
    void OnPurchasefailed(const std::string& productId, const std::string& error, MarketErrorCode errorCode);

    Signal<> _onPurchased;
    bool _showPopup = false;
};

}  // namespace yumbo
