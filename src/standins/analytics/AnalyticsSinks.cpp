/*
 * Turns analytics calls into entries in each sink's own file. Named events keep their names, while
 * calls such as setting a user get fixed names that begin with "sdk_". The app sink's entries all
 * pass through LogEvent, which drops them while collection is off.
 */
#include "standins/analytics/AnalyticsSinks.h"

#include "engine/core/Wait.h"

namespace yumbo {

void EngineAnalyticsSink::SendEvent(std::string_view name, const AnalyticsParameters& data) { _file.Write(name, data); }

void EngineAnalyticsSink::Transaction(std::string_view productId, double amount, std::string_view currency) {
    _file.Write("sdk_transaction", {{"product", productId}, {"amount", amount}, {"currency", currency}});
}

void EngineAnalyticsSink::SetUserId(std::string_view userId) { _file.Write("sdk_user_id", {{"id", userId}}); }

void AttributionSink::Init(std::string_view devKey, std::string_view) {
    if (devKey.empty()) throw std::invalid_argument("there is no developer key");
}

void AttributionSink::Start() { _file.Write("sdk_start"); }

void AttributionSink::SendEvent(std::string_view name, const std::optional<AnalyticsParameters>& values) {
    // Missing values are written as an empty set, so the event itself is still recorded.
    _file.Write(name, values.value_or(AnalyticsParameters{}));
}

void AppAnalyticsSink::CheckAndFixDependencies(Callback<DependencyStatus> onChecked) {
    AnswerCheck(std::move(onChecked));
}

Task<> AppAnalyticsSink::AnswerCheck(Callback<DependencyStatus> onChecked) {
    // Waiting here lets CheckAndFixDependencies return before the callback runs.
    co_await EndOfFrame();
    onChecked(DependencyStatus::Available);
}

// Subject to the same switch, so a start before SetCollectionEnabled(true) leaves no entry.
void AppAnalyticsSink::StartApplication(bool) { LogEvent("sdk_start", {}); }

void AppAnalyticsSink::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (_isCollecting) _file.Write(name, parameters);
}

void AppAnalyticsSink::SetUserId(std::string_view userId) { LogEvent("sdk_user_id", {{"id", userId}}); }

void AppAnalyticsSink::SetUserProperty(std::string_view name, std::string_view value) {
    LogEvent("sdk_user_property", {{name, value}});
}

}  // namespace yumbo
