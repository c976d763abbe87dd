// Reports a few milestones to the social network's app events: purchases, level results, tutorials and registration.
#pragma once

#include "engine/core/Object.h"
#include "services/analytics/IAnalyticsHandler.h"
#include "services/sdk/ISocialNetworkSdk.h"

namespace yumbo {

// Forwards only the milestones it overrides and adds two things the other handlers here do not
// have: a start-up that may finish later through a callback, and a reaction to the application
// being paused and resumed.
class SocialEventsAnalyticsHandler final : public Object, public IAnalyticsHandler {
public:
    // Only stores the reference; the SDK must outlive the handler and any callback still waiting.
    explicit SocialEventsAnalyticsHandler(ISocialNetworkSdk& sdk) : _sdk(sdk) {}

    bool IsReady() const override { return _isReady; }
    void Init(std::string_view marketId) override;

    void RegisterCompleteEvent(std::string_view registrationMethod) override;
    void OnApplicationPause(bool pauseStatus) override;
    void LevelCompleteEvent(int levelNumber, int stars) override;
    void LevelFailEvent(int levelNumber) override;
    void TutorialCompleteEvent(std::string_view tutorialName, std::string_view stepName) override;
    void SendTryToPurchase(std::string_view itemId, std::string_view vendorName, std::string_view shopName,
                           std::string_view groupId, double price, std::string_view itemName) override;
    void PurchaseStartEvent(std::string_view packageName, std::string_view shopName, std::string_view vendor,
                            double price, std::string_view packageId) override;
    void BusinessEvent(double price, std::string_view packageName, std::string_view packageId,
                       std::string_view shopName, std::string_view vendor) override;

private:
    // Reached directly from `Init` or later from the SDK, so it must not rely on `Init` still
    // running.
    void InitCallback();

    ISocialNetworkSdk& _sdk;
    // May still be false after `Init` returns, until the SDK calls back.
    bool _isReady = false;
};

}  // namespace yumbo
