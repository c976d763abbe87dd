// The stand-ins for the services that a phone would offer. There is one set to a world, `Local<DeviceStandIns>()`,
// which outlives the scene.
#pragma once

#include <map>

#include "standins/ads/TestAdService.h"
#include "standins/analytics/AnalyticsSinks.h"
#include "standins/phone/TestNotificationCenter.h"
#include "standins/phone/TestPhone.h"
#include "standins/social/TestSocialNetwork.h"

namespace yumbo {

struct DeviceStandIns {
    EngineAnalyticsSink engineAnalytics;
    AttributionSink attribution;
    AppAnalyticsSink appAnalytics;
    TestSocialNetwork socialNetwork;
    TestPhone phone;
    TestNotificationCenter notificationCenter;
    std::map<std::string, TestAdService> adServices;  // one for each handler, by its name
};

// Declares the screens that they show.
void RegisterDeviceStandIns();

}  // namespace yumbo
