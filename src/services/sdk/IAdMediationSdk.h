// An advert mediation service, which loads rewarded videos from its networks by itself. Its signals come on the main
// thread; for a watched video the reward comes before the closing.
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace yumbo {

class IAdMediationSdk {
public:
    Signal<bool> OnAvailabilityChanged;
    Signal<int> OnRewarded;  // the placement's reward amount
    Signal<> OnClosed;
    Signal<std::string> OnShowFailed;

    virtual ~IAdMediationSdk() = default;

    virtual void ValidateIntegration() = 0;
    // May be called more than once.
    virtual void Init(const std::string& appKey) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace yumbo
