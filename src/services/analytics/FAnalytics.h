// Passes every report on to the handler of each analytics service that is ready, in a fixed order. Nothing is queued:
// a handler that is not ready misses the report. The application root owns the facade for the whole run.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/core/Ref.h"
#include "services/analytics/IAnalyticsHandler.h"
#include "services/api/IFAnalytics.h"

namespace yumbo {

// Forward declarations are enough here, because the header names these types just in references
// and in Ref. Code that calls into them has to include their own headers, as the .cpp does for the
// player profile.
class IAppAnalyticsSdk;
class IAttributionSdk;
class IEngineAnalyticsSdk;
class IPlayerProfile;
class ISocialNetworkSdk;

// Labels an entry in the handler list. The facade creates entries for Engine, Attribution,
// SocialEvents and AppAnalytics, in that order; the order of the enumerators does not affect the
// order of reports.
enum class AnalyticsType { DeviceMetrics, Engine, SessionStats, AppAnalytics, Attribution, SocialEvents };

// The built-in resource of that name.
struct AnalyticsSettings {
    std::string DEV_KEY;  // issued by the attribution service
};
RECORD(AnalyticsSettings, DEV_KEY)

// The outside services. They outlive the facade.
struct AnalyticsSdks {
    // Reference members have no null state, so all four services must exist before the bundle is
    // built, and a bundle cannot be reassigned afterwards.
    IEngineAnalyticsSdk& engine;
    IAttributionSdk& attribution;
    ISocialNetworkSdk& socialNetwork;
    IAppAnalyticsSdk& appAnalytics;
};

// Use it in this order: construct, call Initialization once, then report. The unique_ptr entries
// make it non-copyable, which fits the constructor handing out this to the service locator: the
// object must stay at its address while others can resolve it.
class FAnalytics final : public Object, public IFAnalytics {
public:
    // Registers the object as IFAnalytics but starts no handler; Init is left to Initialization.
    FAnalytics(AnalyticsSdks sdks, std::string attributionDevKey);

    // Needs the player profile to be registered already if the live-event reports are to carry
    // real player facts. The market id goes unchanged to each handler.
    void Initialization(std::string_view marketId, Callback<PushMessage> onPushMessageRecieved) override;
    // Not part of IFAnalytics, so it can be called through the concrete class alone. It also works
    // without a profile and then returns the JSON of a default record.
    std::string GetCommonParameters() const;

    void SendNewUser() override;
    // Ignored when the id is empty or all whitespace, as is the tag in SetGroupTag; SetVendor has
    // no such filter.
    void SetUserId(std::string_view userId) override;
    void SetVendor(std::string_view vendor) override;
    void SetGroupTag(std::string_view tag) override;
    void LoginEvent() override;
    void RegisterCompleteEvent(std::string_view registrationMethod) override;
    // Ignored for an empty identifier, so a caller can pass on what it has without testing it
    // first.
    void AppStartViaNotification(std::string_view notificationIdentifier) override;
    void OnApplicationPause(bool pauseStatus) override;

    void LevelStartEvent(int levelNumber) override;
    void LevelCompleteEvent(int levelNumber, int stars) override;
    void LevelFailEvent(int levelNumber) override;
    void LevelRetryEvent(int levelNumber) override;
    void EpisodePassEvent(int passedEpisodeNumber) override;
    void ReachtoLeagueEvent(int firstLevelNumber) override;
    void BoostUseEvent(std::string_view boostName, int levelNumber) override;
    void PowerupBuyEvent(std::string_view powerupName, int levelNumber) override;
    void PowerupUseEvent(std::string_view powerupName, int levelNumber) override;
    void TutorialStartEvent(std::string_view tutorialName, std::string_view stepName) override;
    void TutorialCompleteEvent(std::string_view tutorialName, std::string_view stepName) override;

    // Expects a positive amount, as CurrencyIncreaseEvent does; the choice of method tells the
    // direction.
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
    // Reaches the handlers as SendShopItemClick. ShopItemClickFailed and TryToPurchase likewise
    // gain the prefix Send there, so a search for the name here does not find the handler side.
    void ShopItemClick(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                       std::string_view groupId) override;
    void ShopItemClickFailed(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                             std::string_view groupId) override;
    void TryToPurchase(std::string_view itemId, std::string_view vendorName, std::string_view shopName,
                       std::string_view groupId, double price, std::string_view itemName) override;
    void PurchaseStartEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor,
                            double price, std::string_view packageId) override;
    void PurchaseDoneEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor) override;
    void PurchaseFailEvent(std::string_view packageName, std::string_view failReason, std::string_view shopName,
                           std::string_view vendor, float deltaTime) override;
    void BusinessEvent(double price, std::string_view packageName, std::string_view packageId,
                       std::string_view shopName, std::string_view vendor) override;
    // The three Package methods accept a null product and then report nothing. The product has to
    // stay alive until the call returns, because handlers receive a reference to it.
    void PackageClicked(const Product* product, std::string_view gateway, std::string_view triggerSource) override;
    void PackagePurchaseSuccess(const Product* product, std::string_view gateway,
                                std::string_view triggerSource) override;
    void PackagePurchaseFail(const Product* product, std::string_view gateway, std::string_view failReason,
                             std::string_view triggerSource) override;

    // From here to the end of the public part callers pass just the event's own values; the facade
    // puts the player's JSON in front. A new report of this kind needs that extra first parameter
    // on the handler side.
    void KB_ButtonClick(bool isFull, int bankCoins, std::string_view daysToExpire) override;
    void KB_PopUpVisit(bool isFull, int bankCoins, std::string_view daysToExpire) override;
    void KB_TutorialClick(bool isFull, int bankCoins, std::string_view daysToExpire) override;
    void KB_CloseButtonClick(bool isFull, int bankCoins, std::string_view daysToExpire) override;
    void KB_Fill(bool isFull, int bankCoins, std::string_view daysToExpire) override;
    void KB_PurchaseClick(bool isFull, int bankCoins, std::string_view daysToExpire) override;
    void KB_PurchaseFailed(bool isFull, int bankCoins, std::string_view daysToExpire,
                           std::string_view failReason) override;
    void KB_PurchaseSuccess(std::string_view daysToExpire) override;

    void TH_PopUpClicked(std::string_view status, int compassCount, std::string_view timeLeft) override;
    void TH_ContinueButton(std::string_view status, int compassCount, std::string_view timeLeft) override;
    void TH_ClaimButton(std::string_view status, int compassCount, std::string_view rewards,
                        std::string_view timeLeft) override;

    // The special-offer methods do nothing when offerName is empty.
    void SendSpecialOfferPopupView(std::string_view offerName, std::string_view triggerSource) override;
    void SpecialOfferPopupViewClose(std::string_view offerName) override;
    void SpecialOfferPopupBuyClick(std::string_view offerName) override;
    void SpecialOfferMainSceneClick(std::string_view offerName) override;

    void CR_ViewCRScene(std::string_view status) override;
    void CR_ContinueButton(std::string_view status) override;
    void CR_LostStreak(std::string_view status) override;

    // The ST_ methods with a position take it before the time left.
    void ST_EnterNamePopUp(std::string_view timeLeft) override;
    void ST_PopUpClicked(int positionInST, std::string_view timeLeft) override;
    void ST_WinToJoinPopup(std::string_view timeLeft) override;
    void ST_ViewSTScene(int positionInST, std::string_view timeLeft) override;
    void ST_ViewSTResults(int positionInST) override;

private:
    // Owns its handler, which is destroyed together with the list. Being move-only, an entry has
    // to be built in place or moved into the vector.
    struct Entry {
        AnalyticsType type;
        std::unique_ptr<IAnalyticsHandler> handler;
    };

    // Defined in the .cpp, so it can be instantiated there and not from other files that include
    // this header. Public methods use it in place of a loop of their own, which keeps the
    // readiness test in one spot.
    template <class Operation, class... Args>
    void Report(Operation operation, const Args&... args);

    // Kept because the app analytics handler is created in Initialization, after the constructor's
    // bundle is gone. The other three services are passed straight to their handlers.
    IAppAnalyticsSdk& _appAnalyticsSdk;
    // List order is the order of Init and of each report. Entries are added and not removed, so a
    // handler lives as long as the facade.
    std::vector<Entry> _analyticsHandlers;
    // Null until Initialization resolves it. GetCommonParameters tests it before use, and any new
    // reader must do the same.
    Ref<IPlayerProfile> _playerProfile;
};

}  // namespace yumbo
