// One analytics service's side of the reports. The facade calls `Init` once, and after that reports to the handler only
// while it is ready. A handler overrides the reports that its service takes; the rest are ignored.
// `commonParameters` is the JSON text of `CommonParameters`.
#pragma once

#include <string_view>

namespace yumbo {

// A forward declaration is enough for the references below; a handler that reads the product's
// fields needs its full definition.
struct Product;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// The reports have empty bodies and are not pure, so a new one can be added without touching the
// existing handlers. The price is that a handler method with a slightly different signature
// silently hides the report and does not replace it; mark each one override so the compiler
// catches that. Text arguments are views that need not outlive the call, so a handler that keeps
// text or sends it later must copy it.
class IAnalyticsHandler {
public:
    // Needed because the facade owns handlers through unique_ptr to this base and destroys them
    // through it.
    virtual ~IAnalyticsHandler() = default;

    // Asked before each report, so it should be cheap. The answer may change during the run; while
    // it is false the handler's reports are lost and not repeated later.
    virtual bool IsReady() const = 0;
    // Called whether or not IsReady is true, and in list order, so a handler must not count on a
    // later one having started.
    virtual void Init(std::string_view marketId) = 0;

    // Player and session.
    virtual void SendNewUser() {}
    // Through the facade the id holds at least one character that is not whitespace. Surrounding
    // spaces are not trimmed: " 7 " arrives as it is.
    virtual void SetUserId(std::string_view userId) {}
    // May be empty, since the facade does not filter it.
    virtual void SetVendor(std::string_view vendor) {}
    // Blank tags are held back by the facade, like blank user ids.
    virtual void SetGroupTag(std::string_view tag) {}
    virtual void LoginEvent() {}
    virtual void RegisterCompleteEvent(std::string_view registrationMethod) {}
    // Not empty when it comes through the facade, though it may consist of whitespace.
    virtual void AppStartViaNotification(std::string_view notificationIdentifier) {}
    // Comes with true and with false, so an override that ignores the flag would treat both
    // changes alike.
    virtual void OnApplicationPause(bool pauseStatus) {}

    // Levels.
    virtual void LevelStartEvent(int levelNumber) {}
    // The star count comes second; two ints can be swapped without a compiler error.
    // LevelFailEvent and LevelRetryEvent have no star count.
    virtual void LevelCompleteEvent(int levelNumber, int stars) {}
    virtual void LevelFailEvent(int levelNumber) {}
    virtual void LevelRetryEvent(int levelNumber) {}
    virtual void EpisodePassEvent(int passedEpisodeNumber) {}
    virtual void ReachtoLeagueEvent(int firstLevelNumber) {}
    // Text first and level second, the same shape as the two power-up reports that follow.
    virtual void BoostUseEvent(std::string_view boostName, int levelNumber) {}
    virtual void PowerupBuyEvent(std::string_view powerupName, int levelNumber) {}
    virtual void PowerupUseEvent(std::string_view powerupName, int levelNumber) {}
    virtual void TutorialStartEvent(std::string_view tutorialName, std::string_view stepName) {}
    virtual void TutorialCompleteEvent(std::string_view tutorialName, std::string_view stepName) {}

    // Stock: coins, lives, boosts and power-ups. Both amounts are positive.
    virtual void CurrencyDecreaseEvent(std::string_view currency, int decreasedAmount, std::string_view source,
                                       std::string_view caseName) {}
    // A service with one signed amount has to add the sign itself: an increase of 50 and a
    // decrease of 50 both arrive as 50.
    virtual void CurrencyIncreaseEvent(std::string_view currency, int increasedAmount, std::string_view source,
                                       std::string_view caseName) {}

    // Rewarded videos.
    virtual void AdsRequestEvent() {}
    virtual void AdsLoadDoneEvent() {}
    virtual void AdsLoadFailEvent() {}
    virtual void AdsShowCompleteEvent() {}
    virtual void AdsShowFailEvent() {}

    // Menus and sharing.
    virtual void AcceptInviteEvent() {}
    virtual void InviteEvent(std::string_view mediaName) {}
    virtual void RateEvent(std::string_view marketName) {}
    virtual void ButtonPressEvent(std::string_view buttonName) {}
    virtual void OpenPopupEvent(std::string_view popupName) {}
    virtual void ContanctSupport() {}

    // The shop funnel.
    virtual void ShopPageVisit(std::string_view shopName, std::string_view vendor) {}
    // The facade calls this from ShopItemClick, so the two names differ.
    virtual void SendShopItemClick(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                                   std::string_view groupId) {}
    // The facade's ShopItemClickFailed ends here. It has the same parameters as the click report
    // and no reason for the failure.
    virtual void SendShopItemClickFailed(std::string_view shopName, std::string_view vendorName,
                                         bool isPlayerAuthenticted, std::string_view groupId) {}
    // The order is item id, vendor, shop, group, price, item name. The vendor precedes the shop
    // here, while in the other shop reports that carry both the shop comes first.
    virtual void SendTryToPurchase(std::string_view itemId, std::string_view vendorName, std::string_view shopName,
                                   std::string_view groupId, double price, std::string_view itemName) {}
    virtual void PurchaseStartEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor,
                                    double price, std::string_view packageId) {}
    // Has no price and no package id; a service that needs them has to take them from
    // PurchaseStartEvent or BusinessEvent.
    virtual void PurchaseDoneEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor) {}
    // deltaTime is a float, while the prices in this interface are doubles.
    virtual void PurchaseFailEvent(std::string_view packageName, std::string_view failReason, std::string_view shopName,
                                   std::string_view vendor, float deltaTime) {}
    // Carries the price as a bare number with no currency beside it.
    virtual void BusinessEvent(double price, std::string_view packageName, std::string_view packageId,
                               std::string_view shopName, std::string_view vendor) {}
    // The product is a reference because the facade drops reports with a null product. It belongs
    // to the caller, so copy what is needed after the call.
    virtual void PackageClicked(std::string_view commonParameters, const Product& product, std::string_view gateway,
                                std::string_view triggerSource) {}
    virtual void PackagePurchaseSuccess(std::string_view commonParameters, const Product& product,
                                        std::string_view gateway, std::string_view triggerSource) {}
    // Adds the fail reason before the trigger source, so the last text argument means the same in
    // all three package reports.
    virtual void PackagePurchaseFail(std::string_view commonParameters, const Product& product,
                                     std::string_view gateway, std::string_view failReason,
                                     std::string_view triggerSource) {}

    // Piggy bank.
    virtual void KB_ButtonClick(std::string_view commonParameters, bool isFull, int bankCoins,
                                std::string_view daysToExpire) {}
    // The JSON comes first in this and the following live-event reports. It is made once per
    // report, and each ready handler sees the same text.
    virtual void KB_PopUpVisit(std::string_view commonParameters, bool isFull, int bankCoins,
                               std::string_view daysToExpire) {}
    virtual void KB_TutorialClick(std::string_view commonParameters, bool isFull, int bankCoins,
                                  std::string_view daysToExpire) {}
    virtual void KB_CloseButtonClick(std::string_view commonParameters, bool isFull, int bankCoins,
                                     std::string_view daysToExpire) {}
    virtual void KB_Fill(std::string_view commonParameters, bool isFull, int bankCoins, std::string_view daysToExpire) {
    }
    virtual void KB_PurchaseClick(std::string_view commonParameters, bool isFull, int bankCoins,
                                  std::string_view daysToExpire) {}
    // The one KB_ report with a reason, placed after the days to expire.
    virtual void KB_PurchaseFailed(std::string_view commonParameters, bool isFull, int bankCoins,
                                   std::string_view daysToExpire, std::string_view failReason) {}
    // Two text views and nothing else: the full flag and coin count of the other KB_ reports are
    // absent.
    virtual void KB_PurchaseSuccess(std::string_view commonParameters, std::string_view daysToExpire) {}

    // Treasure hunt.
    virtual void TH_PopUpClicked(std::string_view commonParameters, std::string_view status, int compassCount,
                                 std::string_view timeLeft) {}
    // Same parameters as TH_PopUpClicked, so a handler can send both through one helper.
    virtual void TH_ContinueButton(std::string_view commonParameters, std::string_view status, int compassCount,
                                   std::string_view timeLeft) {}
    // The rewards come before the time left, which remains the last argument as in the other TH_
    // reports.
    virtual void TH_ClaimButton(std::string_view commonParameters, std::string_view status, int compassCount,
                                std::string_view rewards, std::string_view timeLeft) {}

    // Special offers.
    virtual void SendSpecialOfferPopupView(std::string_view commonParameters, std::string_view offerName,
                                           std::string_view triggerSource) {}
    // This and the two reports below have no trigger source; that goes with the popup view alone.
    // The offer name is not empty when the report comes through the facade.
    virtual void SpecialOfferPopupViewClose(std::string_view commonParameters, std::string_view offerName) {}
    virtual void SpecialOfferPopupBuyClick(std::string_view commonParameters, std::string_view offerName) {}
    virtual void SpecialOfferMainSceneClick(std::string_view commonParameters, std::string_view offerName) {}

    // Crown rush.
    virtual void CR_ViewCRScene(std::string_view commonParameters, std::string_view status) {}
    // The status may be empty, as the facade passes it on untested.
    virtual void CR_ContinueButton(std::string_view commonParameters, std::string_view status) {}
    virtual void CR_LostStreak(std::string_view commonParameters, std::string_view status) {}

    // Star tournament.
    virtual void ST_EnterNamePopUp(std::string_view commonParameters, std::string_view timeLeft) {}
    // The position stands between the JSON and the time left. It is not range-checked on the way
    // here.
    virtual void ST_PopUpClicked(std::string_view commonParameters, int positionInST, std::string_view timeLeft) {}
    virtual void ST_WinToJoinPopup(std::string_view commonParameters, std::string_view timeLeft) {}
    virtual void ST_ViewSTScene(std::string_view commonParameters, int positionInST, std::string_view timeLeft) {}
    // The results report has a position but no time left, so an override cannot share a helper
    // that expects both.
    virtual void ST_ViewSTResults(std::string_view commonParameters, int positionInST) {}
};

#pragma GCC diagnostic pop

}  // namespace yumbo
