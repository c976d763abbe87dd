// Stand-ins for three of the analytics services; the fourth is part of the social network. Each writes to its own file
// under "analytics" in the data folder, and sends nothing anywhere.
#pragma once

#include "engine/core/Task.h"
#include "services/sdk/IAppAnalyticsSdk.h"
#include "services/sdk/IAttributionSdk.h"
#include "services/sdk/IEngineAnalyticsSdk.h"
#include "standins/analytics/EventFile.h"

namespace yumbo {

class EngineAnalyticsSink final : public IEngineAnalyticsSdk {
public:
    void SendEvent(std::string_view name, const AnalyticsParameters& data) override;
    void Transaction(std::string_view productId, double amount, std::string_view currency) override;
    void SetUserId(std::string_view userId) override;

private:
    EventFile _file{"analytics/engine.jsonl"};
};

class AttributionSink final : public IAttributionSdk {
public:
    void SetIsDebug(bool) override {}
    // Throws without a key, as the real service would refuse to start.
    void Init(std::string_view devKey, std::string_view appId) override;
    void Start() override;
    void SendEvent(std::string_view name, const std::optional<AnalyticsParameters>& values) override;

private:
    EventFile _file{"analytics/attribution.jsonl"};
};

class AppAnalyticsSink final : public Object, public IAppAnalyticsSdk {
public:
    void CheckAndFixDependencies(Callback<DependencyStatus> onChecked) override;
    void SetCollectionEnabled(bool enabled) override { _isCollecting = enabled; }
    void StartApplication(bool debugLog) override;
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    Task<> AnswerCheck(Callback<DependencyStatus> onChecked);

    EventFile _file{"analytics/app.jsonl"};
    bool _isCollecting = false;
};

}  // namespace yumbo
