// The advert handler over a mediation service. Each handler needs a service object of its own: two that shared one
// would both hear every reward, and the player would be paid twice.
#pragma once

#include "engine/scene/Component.h"
#include "services/ads/IAdHandler.h"
#include "services/sdk/IAdMediationSdk.h"

namespace yumbo {

class AdMediationHandler final : public Component, public IAdHandler {
public:
    AdMediationHandler(AdHandlerSettings settings, IAdMediationSdk& sdk);

    const std::string& Name() const override { return _name; }
    const AdConfig& Config() const override { return _config; }
    int Priority() const override { return _priorityTmp; }
    bool IsForceShow() const override { return _config.forceShow; }

    void Init(bool logEnable, bool isMyTimeZone) override;
    // The service loads its videos by itself.
    void Prepare(std::optional<ZoneType>) override {}
    void Show(std::optional<ZoneType> zone) override;
    bool IsReadyFor(std::optional<ZoneType> zone) const override;
    void RegisterCallbacks(OnShowFinished onShowFinished, OnPrepareDone onPrepareDone,
                           OnPrepareFailed onPrepareFailed) override;

    void FlushPriority() override;
    void ResetPriority() override;
    void SetNewConfig(int priority, bool forceShow) override;

protected:
    void OnApplicationPause(bool paused) override;

private:
    static constexpr int kNotStarted = -2;

    std::string _name;
    AdConfig _config;
    Ref<IAdMediationSdk> _sdk;
    int _priorityTmp = kNotStarted;
};

}  // namespace yumbo
