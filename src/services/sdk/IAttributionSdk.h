// The attribution service, which credits installs and revenue to campaigns. It takes text values only.
#pragma once

#include <optional>

#include "services/sdk/AnalyticsParameters.h"

namespace yumbo {

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void Init(std::string_view devKey, std::string_view appId) = 0;
    virtual void Start() = 0;
    // The service tells an event without values from one with an empty list of them.
    virtual void SendEvent(std::string_view name, const std::optional<AnalyticsParameters>& values) = 0;
};

}  // namespace yumbo
