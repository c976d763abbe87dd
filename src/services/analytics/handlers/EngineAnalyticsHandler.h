// Reports to the engine's own analytics service. The misspelt event names are the ones its dashboards know.
#pragma once

#include "services/analytics/IAnalyticsHandler.h"
#include "services/sdk/IEngineAnalyticsSdk.h"

namespace yumbo {

// Receives reports through the common analytics interface and passes them to the engine's SDK,
// keeping nothing between calls but the borrowed SDK and a readiness flag. Shop and purchase calls
// follow a purchase from opening the shop to its end, and a successful sale is also reported
// through `BusinessEvent`, which alone carries money to the service.
class EngineAnalyticsHandler final : public IAnalyticsHandler {
public:
    // The SDK is borrowed and not owned, so it must live longer than the handler. Explicit, so
    // that an SDK is not turned into a handler by accident.
    explicit EngineAnalyticsHandler(IEngineAnalyticsSdk& sdk) : _sdk(sdk) {}

    // False until `Init` has run. The flag is only information for the caller; the senders work
    // the same whatever it says.
    bool IsReady() const override { return _isReady; }
    void Init(std::string_view marketId) override;

    void SendNewUser() override;
    void SetUserId(std::string_view userId) override;
    void SetVendor(std::string_view vendor) override;
    void SetGroupTag(std::string_view tag) override;
    void AppStartViaNotification(std::string_view notificationIdentifier) override;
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
    void AdsRequestEvent() override;
    void AdsLoadDoneEvent() override;
    void AdsShowCompleteEvent() override;
    void AdsShowFailEvent() override;
    void AcceptInviteEvent() override;
    void InviteEvent(std::string_view mediaName) override;
    void RateEvent(std::string_view marketName) override;
    void ButtonPressEvent(std::string_view buttonName) override;
    void OpenPopupEvent(std::string_view popupName) override;
    void ContanctSupport() override;
    void ShopPageVisit(std::string_view shopName, std::string_view vendor) override;
    void SendShopItemClick(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                           std::string_view groupId) override;
    void SendShopItemClickFailed(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                                 std::string_view groupId) override;
    // Vendor comes before shop here, the reverse of `PurchaseStartEvent`. As both are string
    // views, the compiler cannot catch a swap. The full signature must match the interface even
    // though the group, price and item name go unused.
    void SendTryToPurchase(std::string_view itemId, std::string_view vendorName, std::string_view shopName,
                           std::string_view groupId, double price, std::string_view itemName) override;
    void PurchaseStartEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor,
                            double price, std::string_view packageId) override;
    void PurchaseDoneEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor) override;
    void PurchaseFailEvent(std::string_view packageName, std::string_view failReason, std::string_view shopName,
                           std::string_view vendor, float deltaTime) override;
    // Name comes before id here, while `PurchaseStartEvent` has the name first and the id last,
    // after the price.
    void BusinessEvent(double price, std::string_view packageName, std::string_view packageId,
                       std::string_view shopName, std::string_view vendor) override;

private:
    IEngineAnalyticsSdk& _sdk;
    // Set once by `Init` and not cleared afterwards.
    bool _isReady = false;
};

}  // namespace yumbo
