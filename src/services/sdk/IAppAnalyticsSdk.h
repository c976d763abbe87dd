// The app-analytics service: events, a user id and user properties.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Record.h"
#include "services/sdk/AnalyticsParameters.h"

namespace yumbo {

enum class DependencyStatus { Available, Missing, Outdated, Disabled };
NAMED_ENUM(DependencyStatus, Available, Missing, Outdated, Disabled)

class IAppAnalyticsSdk {
public:
    virtual ~IAppAnalyticsSdk() = default;

    // Answers later, on the main thread.
    virtual void CheckAndFixDependencies(Callback<DependencyStatus> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // Creates the service's default application, logging at debug level if asked.
    virtual void StartApplication(bool debugLog) = 0;

    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace yumbo
