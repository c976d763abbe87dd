// Settings under which every wait for the network lasts ten minutes: a closing channel's wait for its peer's answer,
// and a request's wait for a silent server. A frame or a quit that waits for either takes at least that long at any
// speed, and one that does not is done long before a test's own limit would end it on the busiest machine. So a test
// compares what it times with the patience itself, which is the fault's own length rather than a guess at the machine's
// speed.
#pragma once

#include <chrono>

#include "engine/scene/Assets.h"
#include "online/OnlineSettings.h"

namespace yumbo {

inline constexpr std::chrono::milliseconds kNetworkPatience = std::chrono::minutes(10);

inline OnlineSettings Patient(OnlineSettings settings) {
    settings.timeoutMilliseconds = settings.closePatienceMilliseconds = static_cast<int>(kNetworkPatience.count());
    return settings;
}

// For DriveOptions::prepare: the game's own settings so.
inline void MakeTheNetworkPatient() {
    const auto settings = Assets::Load<OnlineSettings>(Assets::kResources, "OnlineSettings");
    Assets::Add(Assets::kResources, "OnlineSettings", Patient(settings ? *settings : OnlineSettings{}));
}

}  // namespace yumbo
