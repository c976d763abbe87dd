// The one entry point through which the game reports play. Each report goes to every analytics service that is ready.
#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "services/api/PushMessage.h"

namespace yumbo {

// Only pointers to Product pass through here, so the declaration is enough; code that reads its
// fields needs the full definition.
struct Product;

// Apart from the destructor every method is pure virtual, so a report added here has to be
// implemented by each concrete class. Texts arrive as std::string_view, which does not own its
// characters: an implementation that queues a report must copy them before it returns.
class IFAnalytics {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IFAnalytics() = default;

    // Called once by the application root, as the last step of start-up. Earlier reports are dropped.
    virtual void Initialization(std::string_view marketId, Callback<PushMessage> onPushMessageRecieved) = 0;

    // Player and session.
    virtual void SendNewUser() = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetVendor(std::string_view vendor) = 0;
    // A std::string_view must not be built from a null char pointer, so a caller without a tag has
    // to pass an empty text.
    virtual void SetGroupTag(std::string_view tag) = 0;
    virtual void LoginEvent() = 0;
    virtual void RegisterCompleteEvent(std::string_view registrationMethod) = 0;
    virtual void AppStartViaNotification(std::string_view notificationIdentifier) = 0;
    virtual void OnApplicationPause(bool pauseStatus) = 0;

    // Levels.
    virtual void LevelStartEvent(int levelNumber) = 0;
    // Both arguments are int, so the compiler accepts them in either order: (12, 3) is level 12
    // with 3 stars.
    virtual void LevelCompleteEvent(int levelNumber, int stars) = 0;
    virtual void LevelFailEvent(int levelNumber) = 0;
    virtual void LevelRetryEvent(int levelNumber) = 0;
    virtual void EpisodePassEvent(int passedEpisodeNumber) = 0;
    virtual void ReachtoLeagueEvent(int firstLevelNumber) = 0;
    virtual void BoostUseEvent(std::string_view boostName, int levelNumber) = 0;
    virtual void PowerupBuyEvent(std::string_view powerupName, int levelNumber) = 0;
    virtual void PowerupUseEvent(std::string_view powerupName, int levelNumber) = 0;
    // TutorialFunnelTracker sends this from Begin, for example with "Level1Tutorial" and
    // "ShowCube_1". It holds back a step equal to its current one, so the number of reports is not
    // the number of taps.
    virtual void TutorialStartEvent(std::string_view tutorialName, std::string_view stepName) = 0;
    // The funnel's completed steps have names of their own: ShowCube_1 is followed by
    // ShowCubeDone_2. A start and its completion therefore cannot be paired by equal step names.
    virtual void TutorialCompleteEvent(std::string_view tutorialName, std::string_view stepName) = 0;

    // Stock: coins, lives, boosts and power-ups. Both amounts are positive.
    virtual void CurrencyDecreaseEvent(std::string_view currency, int decreasedAmount, std::string_view source,
                                       std::string_view caseName) = 0;
    // The direction lies in the choice of method: a gain of 50 and a loss of 50 both pass 50. A
    // signed change has to be split by its sign before the call.
    virtual void CurrencyIncreaseEvent(std::string_view currency, int increasedAmount, std::string_view source,
                                       std::string_view caseName) = 0;

    // Rewarded videos.
    virtual void AdsRequestEvent() = 0;
    // The video reports carry no zone or request id, so a result can be matched to its request
    // only by the order of the calls.
    virtual void AdsLoadDoneEvent() = 0;
    virtual void AdsLoadFailEvent() = 0;
    virtual void AdsShowCompleteEvent() = 0;
    virtual void AdsShowFailEvent() = 0;

    // Menus and sharing.
    virtual void AcceptInviteEvent() = 0;
    virtual void InviteEvent(std::string_view mediaName) = 0;
    virtual void RateEvent(std::string_view marketName) = 0;
    virtual void ButtonPressEvent(std::string_view buttonName) = 0;
    virtual void OpenPopupEvent(std::string_view popupName) = 0;
    virtual void ContanctSupport() = 0;

    // The shop funnel.
    virtual void ShopPageVisit(std::string_view shopName, std::string_view vendor) = 0;
    // A string literal converts to bool without an error, so a text passed by mistake as the third
    // argument compiles and arrives as true.
    virtual void ShopItemClick(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                               std::string_view groupId) = 0;
    // Takes the same parameters as ShopItemClick, so the compiler cannot tell when the wrong one
    // of the two is called.
    virtual void ShopItemClickFailed(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                                     std::string_view groupId) = 0;
    // The vendor comes before the shop here, the reverse of ShopItemClick. Both are texts, so a
    // swap goes unnoticed by the compiler.
    virtual void TryToPurchase(std::string_view itemId, std::string_view vendorName, std::string_view shopName,
                               std::string_view groupId, double price, std::string_view itemName) = 0;
    // Here the shop comes before the vendor again, and the package's name and id stand at opposite
    // ends of the list.
    virtual void PurchaseStartEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor,
                                    double price, std::string_view packageId) = 0;
    virtual void PurchaseDoneEvent(std::string_view packageName, std::string_view shopName,
                                   std::string_view vendor) = 0;
    // The reason is the second argument, ahead of the shop, so the arguments of PurchaseDoneEvent
    // cannot simply be extended at the end.
    virtual void PurchaseFailEvent(std::string_view packageName, std::string_view failReason, std::string_view shopName,
                                   std::string_view vendor, float deltaTime) = 0;
    // The price leads here but is fourth in PurchaseStartEvent, and the package id directly
    // follows the name.
    virtual void BusinessEvent(double price, std::string_view packageName, std::string_view packageId,
                               std::string_view shopName, std::string_view vendor) = 0;
    virtual void PackageClicked(const Product* product, std::string_view gateway, std::string_view triggerSource) = 0;
    virtual void PackagePurchaseSuccess(const Product* product, std::string_view gateway,
                                        std::string_view triggerSource) = 0;
    // The reason stands between the gateway and the trigger source, which is therefore fourth here
    // and third in the two reports above.
    virtual void PackagePurchaseFail(const Product* product, std::string_view gateway, std::string_view failReason,
                                     std::string_view triggerSource) = 0;

    // Piggy bank.
    virtual void KB_ButtonClick(bool isFull, int bankCoins, std::string_view daysToExpire) = 0;
    // Swapping the first two arguments still compiles, as bool and int convert to each other:
    // (120, true) would arrive as a full bank holding 1 coin.
    virtual void KB_PopUpVisit(bool isFull, int bankCoins, std::string_view daysToExpire) = 0;
    virtual void KB_TutorialClick(bool isFull, int bankCoins, std::string_view daysToExpire) = 0;
    virtual void KB_CloseButtonClick(bool isFull, int bankCoins, std::string_view daysToExpire) = 0;
    virtual void KB_Fill(bool isFull, int bankCoins, std::string_view daysToExpire) = 0;
    virtual void KB_PurchaseClick(bool isFull, int bankCoins, std::string_view daysToExpire) = 0;
    virtual void KB_PurchaseFailed(bool isFull, int bankCoins, std::string_view daysToExpire,
                                   std::string_view failReason) = 0;
    // Has no fill state or coin count, so an implementation that wants them must keep them from an
    // earlier report.
    virtual void KB_PurchaseSuccess(std::string_view daysToExpire) = 0;

    // Treasure hunt.
    virtual void TH_PopUpClicked(std::string_view status, int compassCount, std::string_view timeLeft) = 0;
    virtual void TH_ContinueButton(std::string_view status, int compassCount, std::string_view timeLeft) = 0;
    // The rewards are placed before the time left, so the time is the fourth argument here and the
    // third in the other two.
    virtual void TH_ClaimButton(std::string_view status, int compassCount, std::string_view rewards,
                                std::string_view timeLeft) = 0;

    // Special offers.
    virtual void SendSpecialOfferPopupView(std::string_view offerName, std::string_view triggerSource) = 0;
    // The trigger source is given only when the pop-up is viewed; closing and buying name the
    // offer alone.
    virtual void SpecialOfferPopupViewClose(std::string_view offerName) = 0;
    virtual void SpecialOfferPopupBuyClick(std::string_view offerName) = 0;
    virtual void SpecialOfferMainSceneClick(std::string_view offerName) = 0;

    // Crown rush.
    virtual void CR_ViewCRScene(std::string_view status) = 0;
    virtual void CR_ContinueButton(std::string_view status) = 0;
    virtual void CR_LostStreak(std::string_view status) = 0;

    // Star tournament.
    virtual void ST_EnterNamePopUp(std::string_view timeLeft) = 0;
    // The position goes with this report, the scene and the results; the pop-ups for entering a
    // name and for joining are reported without one.
    virtual void ST_PopUpClicked(int positionInST, std::string_view timeLeft) = 0;
    virtual void ST_WinToJoinPopup(std::string_view timeLeft) = 0;
    virtual void ST_ViewSTScene(int positionInST, std::string_view timeLeft) = 0;
    virtual void ST_ViewSTResults(int positionInST) = 0;
};

}  // namespace yumbo
