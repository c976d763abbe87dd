/*
 * Runs the piggy bank: wins fill it, and a purchase reported by the market empties it and ends the
 * event. The stored progress decides the state: a full bank switches the deadline to the limited
 * offer, and IsPurchased stops further collecting. A purchase is written to disk as marked before
 * the bank is emptied and the listeners are told. The market's callbacks are filtered by product
 * id, so that other purchases leave the bank alone.
 */
#include "events/kitty_bank/KittyBankGameEventController.h"

#include "engine/core/Saturating.h"
#include "events/api/IGameEventManager.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "market/api/IMarketManager.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

Ref<KittyBankGameEventController> KittyBankGameEventController::Find() {
    return Service<IGameEventManager>().GetEvent<KittyBankGameEventController>();
}

void KittyBankGameEventController::Initialize(const GameEventData& data, IGameEventManager& manager) {
    // The base goes first, because Definition() reads the data that it sets, and because it may
    // finish an interrupted claim.
    StoredEventController::Initialize(data, manager);
    auto& market = Service<IMarketManager>();
    market.AddProducts({Definition().Product});
    market.RegisterPurchaseListeners(Bind(this, &KittyBankGameEventController::OnPurchaseSuccess),
                                     Bind(this, &KittyBankGameEventController::OnPurchasefailed));
}

DateTime KittyBankGameEventController::Deadline() const {
    // A bank filled on day 3 at 10:00 with a limit of 1.00:00:00 stays open until day 4 at 10:00,
    // whatever the event's ExpireTime. Until it is full, ExpireTime counts.
    return IsStorageFulled() ? Progress().LastTimeSotrageFull + Definition().LimitedOfferTime : Data().ExpireTime;
}

bool KittyBankGameEventController::CanCollect() const {
    return !Progress().IsPurchased && !IsStorageFulled() && IsLevelReached() && IsActiveTime(DateTime::UtcNow()) &&
           IsValidVersion();
}

void KittyBankGameEventController::ResetProgressData() {
    StoredEventController::ResetProgressData();
    Events().BroadcastEvent(ETypeEvent::OnKittyBankUpdate);
}

void KittyBankGameEventController::SaveProgressData(std::optional<bool> isLevelWin) {
    // An unknown result is treated like a loss: only an explicit win fills the bank.
    if (isLevelWin != true || !CanCollect()) return;
    KittyBankProgressData& progress = EditProgress();
    const int64_t content = int64_t{progress.CoinCollected} + Definition().CoinPerWin;
    // The sum is made in 64 bits so that it cannot overflow, then capped: 90 coins plus 20 with a
    // maximum of 100 gives 100.
    progress.CoinCollected = static_cast<int>(std::min<int64_t>(content, Definition().MaxStorage));
    // CanCollect refuses a full bank, so this runs only for the win that fills it, and later wins
    // do not push the deadline back.
    if (IsStorageFulled()) {
        progress.LastTimeSotrageFull = DateTime::UtcNow();
        progress.ProgressComplete = true;
    }
    progress.Progress = SaturatingAdd(progress.Progress, 1);
    SaveProgress();
    // Stays set until ShowEventPopup runs. It is not saved, so a restart forgets it.
    _showPopup = true;
    Report(&IFAnalytics::KB_Fill);
}

void KittyBankGameEventController::ShowEventPopup(Callback<> doneCallBack) {
    StoredEventController::ShowEventPopup(std::move(doneCallBack));
    _showPopup = false;
}

void KittyBankGameEventController::SetStorage(int amount) {
    EditProgress().CoinCollected = amount < 0 || amount > Definition().MaxStorage ? 0 : amount;
    SaveProgress();
    Events().BroadcastEvent(ETypeEvent::OnKittyBankUpdate);
}

void KittyBankGameEventController::Report(void (IFAnalytics::*report)(bool, int, std::string_view)) const {
    (Service<IFAnalytics>().*report)(IsStorageFulled(), Progress().CoinCollected, DaysToExpire());
}

// Written before the coins are granted, so that neither a kill nor a failed write leaves a bank that was paid for on
// sale. A payment offered again after a kill finds it marked, and counts once.
bool KittyBankGameEventController::MarkPurchase(const std::string& productId) {
    // True also when there is nothing to write, for another product or a bank already marked. Only
    // a failed save gives false.
    if (productId != Definition().Product.Id || Progress().IsPurchased) return true;
    // Works on a copy, so a failed write leaves the progress in memory unmarked too.
    KittyBankProgressData marked = Progress();
    marked.IsPurchased = true;
    return SaveProgressNow(std::move(marked));
}

void KittyBankGameEventController::OnPurchaseSuccess(const std::string& productId) {
    // Marked first, so that those who hear of the emptied bank find the event over.
    if (productId != Definition().Product.Id || !MarkPurchase(productId)) return;
    Service<IFAnalytics>().KB_PurchaseSuccess(DaysToExpire());
    // Emptying moves the deadline back to ExpireTime, which may still lie ahead. It is IsPurchased
    // that keeps the event over.
    SetStorage(0);
    _onPurchased();
}

void KittyBankGameEventController::OnPurchasefailed(const std::string& productId, const std::string& error,
                                                    MarketErrorCode) {
    if (productId != Definition().Product.Id) return;
    Service<IFAnalytics>().KB_PurchaseFailed(IsStorageFulled(), Progress().CoinCollected, DaysToExpire(), error);
}

}  // namespace yumbo
