// Settings under which every wait for the network lasts a minute: a closing channel's wait for its peer's answer, and
// a request's wait for a silent server. A frame or a quit that waits for either then stands far above one that does
// not, which takes a moment or two even under the sanitizers on a busy machine.
#pragma once

#include <chrono>

#include "engine/scene/Assets.h"
#include "online/OnlineSettings.h"

namespace yumbo {

inline constexpr std::chrono::milliseconds kNetworkPatience = std::chrono::minutes(1);
// The longest that what does not wait for the network may take: well short of the patience, and an order of
// magnitude beyond what it takes at any speed.
inline constexpr std::chrono::milliseconds kLongestNoWait = kNetworkPatience / 4;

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
