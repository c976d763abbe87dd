// Reports to the attribution service: its predefined events for revenue and milestones, and the game's own events,
// most of which carry the player's A/B test group. Every value is sent as text.
#pragma once

#include "services/analytics/IAnalyticsHandler.h"
#include "services/sdk/IAttributionSdk.h"

namespace yumbo {

// Takes the game's reports through the analytics interface and keeps what must last between calls:
// the SDK it borrows, its own copies of the key and the group, and a readiness flag that starts
// false. Of its two private senders, one is meant for plain events and the other for events that
// carry the group.
class AttributionAnalyticsHandler final : public IAnalyticsHandler {
public:
    // The SDK is held by reference, so it must outlive this handler. The key is taken by value and
    // moved into the member, so a caller may pass a temporary. Nothing is sent here, and the
    // handler is still not ready when construction ends.
    AttributionAnalyticsHandler(IAttributionSdk& sdk, std::string devKey) : _sdk(sdk), _devKey(std::move(devKey)) {}

    bool IsReady() const override { return _isReady; }
    void Init(std::string_view marketId) override;

    void SendNewUser() override;
    void SetVendor(std::string_view vendor) override;
    // The tag comes as a view, good only while the caller's text lives; `_group` is a string so
    // that the text can be kept after the call returns.
    void SetGroupTag(std::string_view tag) override;
    void LoginEvent() override;
    void RegisterCompleteEvent(std::string_view registrationMethod) override;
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
    void SendShopItemClick(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                           std::string_view groupId) override;
    void SendShopItemClickFailed(std::string_view shopName, std::string_view vendorName, bool isPlayerAuthenticted,
                                 std::string_view groupId) override;
    // The vendor comes before the shop here, but after it in the purchase events below. Both are
    // string views, so swapped arguments compile without a warning and only show up as wrong
    // reports.
    void SendTryToPurchase(std::string_view itemId, std::string_view vendorName, std::string_view shopName,
                           std::string_view groupId, double price, std::string_view itemName) override;
    void PurchaseStartEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor,
                            double price, std::string_view packageId) override;
    void PurchaseDoneEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor) override;
    void PurchaseFailEvent(std::string_view packageName, std::string_view failReason, std::string_view shopName,
                           std::string_view vendor, float deltaTime) override;
    // The price leads here, while `PurchaseStartEvent` puts it between the vendor and the package
    // id.
    void BusinessEvent(double price, std::string_view packageName, std::string_view packageId,
                       std::string_view shopName, std::string_view vendor) override;

private:
    void Send(std::string_view name, AnalyticsParameters values);
    void SendWithGroup(std::string_view name, AnalyticsParameters values);

    IAttributionSdk& _sdk;
    std::string _devKey;
    std::string _group;
    bool _isReady = false;
};

}  // namespace yumbo
