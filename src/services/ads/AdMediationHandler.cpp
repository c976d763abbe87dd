/*
 * Fits a mediation service to the handler interface: it passes the service's events on as show and
 * load results, and keeps a working priority apart from the configured one.
 */
#include "services/ads/AdMediationHandler.h"

#include "engine/core/Log.h"

namespace yumbo {

AdMediationHandler::AdMediationHandler(AdHandlerSettings settings, IAdMediationSdk& sdk)
    : _name(std::move(settings.name)), _config(std::move(settings.config)), _sdk(sdk) {}

void AdMediationHandler::Init(bool, bool) {
    _priorityTmp = _config.priority;
    _sdk->Init(_config.key);
}

void AdMediationHandler::Show(std::optional<ZoneType> zone) {
    if (IsReadyFor(zone)) {
        _sdk->ShowRewardedVideo();
    } else {
        Log::Warning("No rewarded video is available");
    }
}

// The service has one answer for all zones, so the zone asked for makes no difference.
bool AdMediationHandler::IsReadyFor(std::optional<ZoneType>) const { return _sdk->IsRewardedVideoAvailable(); }

// The service has no notice for a failed load.
void AdMediationHandler::RegisterCallbacks(OnShowFinished onShowFinished, OnPrepareDone onPrepareDone,
                                           OnPrepareFailed) {
    const auto finish = [this, onShowFinished](bool hasReward) { onShowFinished(this, ZoneType::none, hasReward); };
    // An amount of 0 is reported as a show without a reward.
    _sdk->OnRewarded.Add(Bind(this, [finish](int amount) { finish(amount > 0); }));
    _sdk->OnClosed.Add(Bind(this, [finish] { finish(false); }));
    _sdk->OnShowFailed.Add(Bind(this, [finish](const std::string&) { finish(false); }));
    _sdk->OnAvailabilityChanged.Add(Bind(this, [this, onPrepareDone](bool isAvailable) {
        if (isAvailable) onPrepareDone(this);
    }));
}

void AdMediationHandler::FlushPriority() {
    if (_priorityTmp > 0 && !IsForceShow()) _priorityTmp = 0;
}

// A negative value means not started or switched off. Neither this method nor FlushPriority lifts
// it; only Init does.
void AdMediationHandler::ResetPriority() {
    if (_priorityTmp >= 0) _priorityTmp = _config.priority;
}

// Leaves the working priority alone: a new one takes effect at the next ResetPriority, but the
// force-show flag counts at once.
void AdMediationHandler::SetNewConfig(int priority, bool forceShow) { _config.SetData(_name, priority, forceShow); }

void AdMediationHandler::OnApplicationPause(bool paused) { _sdk->OnApplicationPause(paused); }

}  // namespace yumbo
