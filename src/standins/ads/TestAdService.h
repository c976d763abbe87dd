// Stands in for an advert mediation service. A video "loads" for a moment, plays as a short cartoon that can be
// skipped, and earns its reward when watched to the end.
#pragma once

#include "engine/core/Task.h"
#include "services/sdk/IAdMediationSdk.h"

namespace yumbo {

class TestAdService final : public Object, public IAdMediationSdk {
public:
    void ValidateIntegration() override;
    void Init(const std::string& appKey) override;
    bool IsRewardedVideoAvailable() const override { return _isAvailable; }
    void ShowRewardedVideo() override { Play(); }
    // The video runs on the game's frames, so it pauses with them.
    void OnApplicationPause(bool) override {}

private:
    Task<> Load();
    Task<> Play();

    bool _isStarted = false;
    bool _isAvailable = false;
};

}  // namespace yumbo
