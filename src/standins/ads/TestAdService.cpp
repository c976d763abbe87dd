/*
 * Cycles a pretend video through loading, playing and loading again, with _isAvailable telling
 * whether one is ready. Init starts the first load once, and each finished showing starts the next
 * after reporting its reward, if earned, and its close.
 */
#include "standins/ads/TestAdService.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "framework/screens/IUIManagement.h"
#include "standins/ads/TestAdScreen.h"

namespace yumbo {

namespace {

constexpr double kLoadSeconds = 1;

}  // namespace

void TestAdService::ValidateIntegration() { Log::Info("Adverts come from the test service"); }

void TestAdService::Init(const std::string& appKey) {
    if (appKey.empty()) return Log::Warning("The advert service has no application key, so it stays off");
    if (!std::exchange(_isStarted, true)) Load();
}

Task<> TestAdService::Load() {
    co_await RealSeconds(kLoadSeconds);
    _isAvailable = true;
    OnAvailabilityChanged(true);
}

Task<> TestAdService::Play() {
    // Taken before the first wait, so a second call in the same frame fails instead of playing
    // too.
    const bool wasAvailable = std::exchange(_isAvailable, false);
    co_await NextFrame();
    if (!wasAvailable) {
        OnShowFailed("No video is loaded");
        co_return;
    }
    OnAvailabilityChanged(false);
    const auto video = co_await Screens().ShowAsync<TestAdScreen>(TestAdScreen::ScreenName);
    if (co_await video->Play()) OnRewarded(1);
    OnClosed();
    Load();
}

}  // namespace yumbo
