// Reports to the app-analytics service, the only one that also hears of stock, live events and shop packages.
// It is ready once the dependency check begun by its constructor has passed; there is no second attempt.
#pragma once

#include "engine/core/Object.h"
#include "services/analytics/IAnalyticsHandler.h"
#include "services/sdk/IAppAnalyticsSdk.h"

namespace yumbo {

// Final, and built around a reference, so a handler is tied to one SDK for its whole life and
// cannot be assigned from another. Beyond that reference its own state is one flag, which changes
// at most from false to true. Text arguments are string views that the handler does not store, so
// the caller's text has to live just as long as the call, as far as this class is concerned.
class AppAnalyticsHandler final : public Object, public IAnalyticsHandler {
public:
    // Has an effect outside the object: it starts the dependency check right away. The SDK must
    // therefore be usable before the handler is built. The answer is bound to this very object, so
    // a copy made in the meantime would not receive it.
    explicit AppAnalyticsHandler(IAppAnalyticsSdk& sdk);

    // False until the dependency check has reported Available, and false for good if it reports
    // something else. The other methods do not call it; it is there for the caller to ask.
    bool IsReady() const override { return _isReady; }
    // Has no influence on IsReady(), so a caller must not take the return of this call as a sign
    // that the service has started.
    void Init(std::string_view marketId) override;

    void SendNewUser() override;
    void SetUserId(std::string_view userId) override;
    // The vendor set here is not merged into later events by this class; the shop and purchase
    // methods take their own vendor argument.
    void SetVendor(std::string_view vendor) override;
    void SetGroupTag(std::string_view tag) override;
    void AppStartViaNotification(std::string_view notificationIdentifier) override;
    void LevelStartEvent(int levelNumber) override;
    // Call either this or LevelFailEvent for one finished attempt. Both log the same end-of-level
    // event, so calling both would count the attempt twice.
    void LevelCompleteEvent(int levelNumber, int stars) override;
    void LevelFailEvent(int levelNumber) override;
    void LevelRetryEvent(int levelNumber) override;
    void EpisodePassEvent(int passedEpisodeNumber) override;
    void ReachtoLeagueEvent(int firstLevelNumber) override;
    void BoostUseEvent(std::string_view boostName, int levelNumber) override;
    void PowerupBuyEvent(std::string_view powerupName, int levelNumber) override;
    void PowerupUseEvent(std::string_view powerupName, int levelNumber) override;
    // Both arguments end up in a single parameter, the name as its key and the step as its value,
    // so swapping them would still compile and send a wrong key.
    void TutorialStartEvent(std::string_view tutorialName, std::string_view stepName) override;
    void TutorialCompleteEvent(std::string_view tutorialName, std::string_view stepName) override;
    void CurrencyDecreaseEvent(std::string_view currency, int decreasedAmount, std::string_view source,
                               std::string_view caseName) override;
    void CurrencyIncreaseEvent(std::string_view currency, int increasedAmount, std::string_view source,
                               std::string_view caseName) override;
    void AdsRequestEvent() override;
    void AdsLoadDoneEvent() override;
    void AdsLoadFailEvent() override;
    void AdsShowCompleteEvent() override;
    void AdsShowFailEvent() override;
    void AcceptInviteEvent() override;
    void InviteEvent(std::string_view mediaName) override;
    void RateEvent(std::string_view marketName) override;
    void ButtonPressEvent(std::string_view buttonName) override;
    void OpenPopupEvent(std::string_view popupName) override;
    void ContanctSupport() override;
    void ShopPageVisit(std::string_view shopName, std::string_view vendor) override;
    // The order is shop first, then vendor, while SendTryToPurchase takes vendor first, then shop.
    // As both are string views, the compiler does not notice a swap.
    void SendShopItemClick(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                           std::string_view groupId) override;
    void SendShopItemClickFailed(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                                 std::string_view groupId) override;
    void SendTryToPurchase(std::string_view itemId, std::string_view vendorName, std::string_view shopName,
                           std::string_view groupId, double price, std::string_view itemName) override;
    // The price and packageId arguments exist for the shared interface; this handler's definition
    // leaves them unnamed and unused.
    void PurchaseStartEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor,
                            double price, std::string_view packageId) override;
    void PurchaseDoneEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor) override;
    // The reason comes second, ahead of shop and vendor, and is joined to the vendor's name before
    // sending. deltaTime is ignored here.
    void PurchaseFailEvent(std::string_view packageName, std::string_view failReason, std::string_view shopName,
                           std::string_view vendor, float deltaTime) override;
    // Separate from PurchaseDoneEvent: this one carries the price, that one closes the numbered
    // purchase steps. Neither calls the other, so a purchase that should show up in both reports
    // needs both calls.
    void BusinessEvent(double price, std::string_view packageName, std::string_view packageId,
                       std::string_view shopName, std::string_view vendor) override;
    void PackageClicked(std::string_view commonParameters, const Product& product, std::string_view gateway,
                        std::string_view triggerSource) override;
    void PackagePurchaseSuccess(std::string_view commonParameters, const Product& product, std::string_view gateway,
                                std::string_view triggerSource) override;
    // Here failReason stands before triggerSource, and the event lists them in the same order.
    void PackagePurchaseFail(std::string_view commonParameters, const Product& product, std::string_view gateway,
                             std::string_view failReason, std::string_view triggerSource) override;
    void KB_ButtonClick(std::string_view commonParameters, bool isFull, int bankCoins,
                        std::string_view daysToExpire) override;
    void KB_PopUpVisit(std::string_view commonParameters, bool isFull, int bankCoins,
                       std::string_view daysToExpire) override;
    void KB_TutorialClick(std::string_view commonParameters, bool isFull, int bankCoins,
                          std::string_view daysToExpire) override;
    void KB_CloseButtonClick(std::string_view commonParameters, bool isFull, int bankCoins,
                             std::string_view daysToExpire) override;
    void KB_Fill(std::string_view commonParameters, bool isFull, int bankCoins, std::string_view daysToExpire) override;
    void KB_PurchaseClick(std::string_view commonParameters, bool isFull, int bankCoins,
                          std::string_view daysToExpire) override;
    // Takes the reason as its last argument, after the four values it shares with the other KB
    // events.
    void KB_PurchaseFailed(std::string_view commonParameters, bool isFull, int bankCoins, std::string_view daysToExpire,
                           std::string_view failReason) override;
    void KB_PurchaseSuccess(std::string_view commonParameters, std::string_view daysToExpire) override;
    void TH_PopUpClicked(std::string_view commonParameters, std::string_view status, int compassCount,
                         std::string_view timeLeft) override;
    void TH_ContinueButton(std::string_view commonParameters, std::string_view status, int compassCount,
                           std::string_view timeLeft) override;
    void TH_ClaimButton(std::string_view commonParameters, std::string_view status, int compassCount,
                        std::string_view rewards, std::string_view timeLeft) override;
    void SendSpecialOfferPopupView(std::string_view commonParameters, std::string_view offerName,
                                   std::string_view triggerSource) override;
    void SpecialOfferPopupViewClose(std::string_view commonParameters, std::string_view offerName) override;
    void SpecialOfferPopupBuyClick(std::string_view commonParameters, std::string_view offerName) override;
    void SpecialOfferMainSceneClick(std::string_view commonParameters, std::string_view offerName) override;
    void CR_ViewCRScene(std::string_view commonParameters, std::string_view status) override;
    void CR_ContinueButton(std::string_view commonParameters, std::string_view status) override;
    void CR_LostStreak(std::string_view commonParameters, std::string_view status) override;
    void ST_EnterNamePopUp(std::string_view commonParameters, std::string_view timeLeft) override;
    void ST_PopUpClicked(std::string_view commonParameters, int positionInST, std::string_view timeLeft) override;
    void ST_WinToJoinPopup(std::string_view commonParameters, std::string_view timeLeft) override;
    void ST_ViewSTScene(std::string_view commonParameters, int positionInST, std::string_view timeLeft) override;
    void ST_ViewSTResults(std::string_view commonParameters, int positionInST) override;

private:
    // Callback for the check begun by the constructor. It is private because a call from elsewhere
    // with Available would mark the handler ready without a check having passed.
    void OnDependenciesChecked(DependencyStatus status);

    // Borrowed, not owned: the SDK has to outlive the handler, since nearly every method goes
    // straight through this reference.
    IAppAnalyticsSdk& _sdk;
    // Raised in OnDependenciesChecked alone, and nothing lowers it again.
    bool _isReady = false;
};

}  // namespace yumbo
