/*
 * Collects the advert handlers, keeps them sorted by working priority and shows a video through
 * the first one that is ready. Awake builds the handlers and hooks up their callbacks. After each
 * show, the handler that served drops to the back unless it is force-show, and PrepareVideoAd
 * loads and sorts again. Priorities from the server go into the handlers' settings, and a failed
 * request is repeated after growing delays.
 */
#include "services/ads/AdManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "online/api/IOnlineService.h"

namespace yumbo {

namespace {

constexpr const char* KEY_ENABLE_AD = "KEY_ENABLE_AD";
constexpr double SHOW_VIDEO_INTERVAL = -1;  // seconds; below zero, one video may follow another at once
constexpr float kLongestRetryDelay = 100;

}  // namespace

// Adverts start enabled, whatever SetEnable stored in an earlier run.
void AdManager::Awake() {
    CServiceLocator::Register<IAdManager>(this);
    for (IAdHandler* handler : Node::Instantiate("GlobalAd", _globalAd, &GetNode()).GetAllInChildren<IAdHandler>()) {
        _handlers.emplace_back(handler);
    }
    _isAdEnable = true;
    Init(false);
}

void AdManager::Init(bool logEnable) {
    Log::Info("AdManager Start Init");
    if (_handlers.empty()) {
        Log::Info("AdManager Handlers is null");
        return;
    }
    const auto onPrepareDone = Bind(this, [this](IAdHandler*) { OnVideoReadyToShow(); });
    const auto onPrepareFailed = Bind(this, [this](IAdHandler*, PrepareFailedType reason) {
        // Of all the reasons for a failed load, only a missing network is passed on.
        if (reason == PrepareFailedType::noNetwork) OnVideoFailedToShow();
    });
    for (const auto& handler : _handlers) {
        handler->Init(logEnable, false);
        handler->RegisterCallbacks(Bind(this, &AdManager::OnShowFinished), onPrepareDone, onPrepareFailed);
    }
    // Stays false when there are no handlers, and PrepareVideoAd then does nothing.
    _isReady = true;
    Log::Info("AdManager Is Ready");
}

void AdManager::SetEnable(bool state) {
    _isAdEnable = state;
    Preferences::SetInt(KEY_ENABLE_AD, state);
}

// True means that a request was sent, not that an answer has come. With fewer than two handlers
// there is no order to change, so none is sent.
bool AdManager::CheckShowAdsConfig() {
    if (_hasServerConfig || _handlers.size() < 2) return false;
    auto& online = Service<IOnlineService>();
    if (!online.IsPlayerAuthenticted()) return false;
    online.TryToCheckAdsConfig(Bind(this, &AdManager::OnCheckSuccess), Bind(this, &AdManager::OnCheckFailed));
    return true;
}

void AdManager::OnCheckSuccess(const AdsServerConfig& config) {
    for (const AdsItemData& item : config.adsItems) SetAdItemValue(item.itemName, item.priority, item.forceShow);
    Preferences::Save();
    PrepareVideoAd();
    _hasServerConfig = true;
}

void AdManager::OnCheckFailed(HttpStatusCode) {
    // The delays are 6, 12, 24, 48 and 96 seconds. The next would be 192, so the fifth retry is
    // the last.
    if (_configRetryDelay >= kLongestRetryDelay) return;
    Tasks().StartDelayTask(Bind(this, &AdManager::CheckShowAdsConfig), _configRetryDelay);
    _configRetryDelay *= 2;
}

void AdManager::SetAdItemValue(const std::string& itemName, int priority, bool forceShow) {
    const auto named = std::ranges::find(_handlers, itemName, &IAdHandler::Name);
    if (named != _handlers.end()) (*named)->SetNewConfig(priority, forceShow);
}

void AdManager::PrepareVideoAd(std::optional<ZoneType> zone) {
    if (!_isAdEnable) {
        Log::Warning("Ads is disable");
        return;
    }
    if (!_isReady) return;

    // The round is over when no handler has a working priority above 0. Those at 0 then get their
    // configured priority back and load again, while negative ones stay out in either case. Worked
    // out before the loop, because ResetPriority changes the values it tests.
    const bool isRoundOver =
        std::ranges::none_of(_handlers, [](const auto& handler) { return handler->Priority() > 0; });
    for (const auto& handler : _handlers) {
        if (handler->Priority() < (isRoundOver ? 0 : 1)) continue;
        if (isRoundOver) handler->ResetPriority();
        handler->Prepare(zone);
    }
    std::ranges::stable_sort(_handlers, std::greater(), &IAdHandler::Priority);
}

AdState AdManager::IsVideoAdReady(std::optional<ZoneType> zone) const {
    // With an interval of -1 the stored time is already a second in the past, so this test holds
    // back nothing after a show.
    if (_nextVideoShow > DateTime::UtcNow()) return AdState::adDisable;
    return FirstReady(zone) ? AdState::ready : AdState::noAvailable;
}

AdShowResult AdManager::ShowVideoAd(std::optional<ZoneType> zone) {
    if (!_isAdEnable) return AdShowResult::Disabled;
    IAdHandler* handler = FirstReady(zone);
    if (!handler) return AdShowResult::NotReady;
    handler->Show(zone);
    return AdShowResult::Shown;
}

// Priority decides only the order of asking: a handler at 0 still serves if those before it have
// no video.
IAdHandler* AdManager::FirstReady(std::optional<ZoneType> zone) const {
    const auto ready = std::ranges::find_if(_handlers, [&](const auto& handler) { return handler->IsReadyFor(zone); });
    return ready == _handlers.end() ? nullptr : ready->Get();
}

void AdManager::OnShowFinished(IAdHandler* handler, ZoneType zone, bool hasReward) {
    if (hasReward) {
        OnVideoShowFinished(zone, handler->Name());
    } else {
        OnVideoShowSkiped(handler->Name());
    }
    if (!handler->IsForceShow()) {
        // All are reset before this one drops to 0. With priorities 3 and 2, a show by the first
        // leaves 0 and 2, so the second leads; its own show leaves 3 and 0, and the first leads
        // again.
        for (const auto& each : _handlers) each->ResetPriority();
        handler->FlushPriority();
    }
    PrepareVideoAd();
    _nextVideoShow = DateTime::UtcNow().AddSeconds(SHOW_VIDEO_INTERVAL);
}

}  // namespace yumbo
