// Shows rewarded videos through the first handler that has one. Handlers take turns in order of priority, which the
// server may change. A component of the first scene; `globalAd` builds the node that carries the handlers.
#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"
#include "services/ads/IAdHandler.h"

namespace yumbo {

enum class HttpStatusCode;
struct AdsServerConfig;

class AdManager final : public Component, public IAdManager {
public:
    explicit AdManager(Template globalAd) : _globalAd(std::move(globalAd)) {}

    bool IsEnable() const override { return _isAdEnable; }
    void SetEnable(bool state) override;
    bool CheckShowAdsConfig() override;
    void SetAdItemValue(const std::string& itemName, int priority, bool forceShow);
    void PrepareVideoAd(std::optional<ZoneType> zone = {}) override;
    AdState IsVideoAdReady(std::optional<ZoneType> zone = {}) const override;
    AdShowResult ShowVideoAd(std::optional<ZoneType> zone = {}) override;

protected:
    void Awake() override;

private:
    void Init(bool logEnable);
    IAdHandler* FirstReady(std::optional<ZoneType> zone) const;
    void OnCheckSuccess(const AdsServerConfig& config);
    void OnCheckFailed(HttpStatusCode status);
    void OnShowFinished(IAdHandler* handler, ZoneType zone, bool hasReward);

    Template _globalAd;
    std::vector<Ref<IAdHandler>> _handlers;  // in the order of their turns
    bool _isAdEnable = false;
    bool _isReady = false;
    bool _hasServerConfig = false;
    float _configRetryDelay = 6;  // seconds
    DateTime _nextVideoShow;      // UTC
};

}  // namespace yumbo
