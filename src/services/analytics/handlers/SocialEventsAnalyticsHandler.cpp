/*
 * Sends a few milestones to the social network's SDK, which has to be initialised before app
 * activation is reported. Start-up either finds the SDK running or waits for its callback, and
 * both ways meet in `InitCallback`. Returning from a pause reports activation again and starts the
 * SDK first if needed.
 */
#include "services/analytics/handlers/SocialEventsAnalyticsHandler.h"

#include "engine/core/Log.h"
#include "services/analytics/handlers/ReportText.h"
#include "services/sdk/Predefined.h"

namespace yumbo {

void SocialEventsAnalyticsHandler::Init(std::string_view) {
    try {
        if (_sdk.IsInitialized()) {
            // Initialisation is skipped when the SDK is already up, so the callback's work has to
            // be done directly or the handler would never become ready.
            InitCallback();
        } else {
            _sdk.Init(Bind(this, &SocialEventsAnalyticsHandler::InitCallback));
        }
    } catch (const std::exception& error) {
        // Start-up errors derived from `std::exception` end here: they are logged and leave the
        // handler not ready, so analytics cannot stop the game from starting.
        _isReady = false;
        Log::Error("The social network's app events did not start: {}", error.what());
    }
}

void SocialEventsAnalyticsHandler::InitCallback() {
    // The callback firing does not prove success, so the SDK is asked again and activation is
    // reported only if it is really up.
    _isReady = _sdk.IsInitialized();
    if (_isReady) {
        _sdk.ActivateApp();
    }
}

void SocialEventsAnalyticsHandler::RegisterCompleteEvent(std::string_view registrationMethod) {
    _sdk.LogAppEvent(std_event::CompleteRegistration, std::nullopt, {{std_key::Description, registrationMethod}});
}

void SocialEventsAnalyticsHandler::OnApplicationPause(bool pauseStatus) {
    // Going into the background needs no report; only the return counts as an activation.
    if (pauseStatus) {
        return;
    }
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
    } else {
        _sdk.Init(Bind(this, [this] { _sdk.ActivateApp(); }));
    }
}

void SocialEventsAnalyticsHandler::LevelCompleteEvent(int levelNumber, int stars) {
    _sdk.LogAppEvent(std_event::LevelAchieved, std::nullopt,
                     {{std_key::Level, levelNumber}, {std_key::Success, "1"}, {"stars", stars}});
}

// A loss uses the same event as a win. Only the success value tells them apart, "1" for a win and
// "0" here, so a count of this event alone mixes both.
void SocialEventsAnalyticsHandler::LevelFailEvent(int levelNumber) {
    _sdk.LogAppEvent(std_event::LevelAchieved, std::nullopt, {{std_key::Level, levelNumber}, {std_key::Success, "0"}});
}

void SocialEventsAnalyticsHandler::TutorialCompleteEvent(std::string_view tutorialName, std::string_view stepName) {
    _sdk.LogAppEvent(std_event::TutorialComplete, std::nullopt,
                     {{std_key::ContentId, tutorialName}, {"stepName", stepName}, {std_key::Success, "1"}});
}

void SocialEventsAnalyticsHandler::SendTryToPurchase(std::string_view itemId, std::string_view, std::string_view,
                                                     std::string_view, double price, std::string_view itemName) {
    _sdk.LogAppEvent(std_event::AddToCart, static_cast<float>(price),
                     {{std_key::ContentId, itemId}, {"packagename", itemName}});
}

void SocialEventsAnalyticsHandler::PurchaseStartEvent(std::string_view packageName, std::string_view, std::string_view,
                                                      double price, std::string_view packageId) {
    _sdk.LogAppEvent(std_event::InitiatedCheckout, static_cast<float>(price),
                     {{std_key::ContentId, packageId}, {"packagename", packageName}});
}

void SocialEventsAnalyticsHandler::BusinessEvent(double price, std::string_view packageName, std::string_view packageId,
                                                 std::string_view, std::string_view) {
    // The SDK takes a float, so the price is narrowed from double and may differ slightly past
    // about seven significant digits.
    _sdk.LogPurchase(static_cast<float>(price), kReportedCurrency,
                     {{std_key::ContentId, packageId}, {"packagename", packageName}});
}

}  // namespace yumbo
