/*
 * Starting runs `Listen` once, and stopping empties the removal list and runs what was in it, so a
 * later start registers afresh. The helpers look up their service on every call.
 */
#include "services/analytics/trackers/Tracker.h"

#include "framework/locator/CServiceLocator.h"
#include "market/api/IMarketManager.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

void Tracker::StartTracking() {
    if (!std::exchange(_isTracking, true)) Listen();
}

void Tracker::StopTracking() {
    _isTracking = false;
    for (const auto& remove : std::exchange(_removals, {})) remove();
}

IFAnalytics& Tracker::Analytics() { return Service<IFAnalytics>(); }

int Tracker::CurrentLevel() { return Service<IPlayerProfile>().GetCurrentLevel(); }

std::string Tracker::MarketName() { return Service<IMarketManager>().MarketName(); }

}  // namespace yumbo
