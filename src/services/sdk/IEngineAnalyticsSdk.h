// The engine's own analytics service. It runs with the engine and needs no start.
#pragma once

#include "services/sdk/AnalyticsParameters.h"

namespace yumbo {

class IEngineAnalyticsSdk {
public:
    virtual ~IEngineAnalyticsSdk() = default;

    virtual void SendEvent(std::string_view name, const AnalyticsParameters& data) = 0;
    virtual void Transaction(std::string_view productId, double amount, std::string_view currency) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
};

}  // namespace yumbo
