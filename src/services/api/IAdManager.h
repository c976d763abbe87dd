// Rewarded video adverts, as the free-coins screen uses them.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace yumbo {

enum class ZoneType { none, Default };
enum class AdState { ready, noAvailable, noNetwork, adDisable, notInited };
enum class AdShowResult { Shown, Disabled, NotReady };

class IAdManager {
public:
    // One slot each: setting one replaces it. A watched video reports finished and then, as it closes, skipped too.
    Callback<ZoneType, std::string> OnVideoShowFinished;
    Callback<std::string> OnVideoShowSkiped;
    Callback<> OnVideoReadyToShow;
    Callback<> OnVideoFailedToShow;

    virtual ~IAdManager() = default;

    virtual bool IsEnable() const = 0;
    virtual void SetEnable(bool state) = 0;
    // Asks the server for the handlers' priorities. False when no request was sent.
    virtual bool CheckShowAdsConfig() = 0;
    virtual void PrepareVideoAd(std::optional<ZoneType> zone = {}) = 0;
    virtual AdState IsVideoAdReady(std::optional<ZoneType> zone = {}) const = 0;
    virtual AdShowResult ShowVideoAd(std::optional<ZoneType> zone = {}) = 0;
};

}  // namespace yumbo
