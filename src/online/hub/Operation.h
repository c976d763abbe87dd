// The course that the hub's server operations share: wait for the answer, drop it if the operation is guarded and the
// hub was reset meanwhile, report any status but 200, and report 417 for an answer that cannot be read or handled.
// Only the FOnlineService*.cpp files include this.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "online/hub/FOnlineService.h"
#include "online/rest/IBackendAPI.h"
#include "online/transport/WireText.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

struct Operation {
    std::function<void(HttpStatusCode)> onFailed;
    std::string errorPrefix = {};                  // Of its log lines. Without one, an unreadable answer is not logged.
    std::optional<std::uint32_t> generation = {};  // Set when guarded.
    std::function<void(HttpStatusCode)> onRefused = {};  // Hears of a status other than 200 before onFailed does.

    void FailLocally() const { onFailed(HttpStatusCode::ExpectationFailed); }

    void FailUnreadable() const {
        if (!errorPrefix.empty()) Log::Error("{}the answer cannot be read", errorPrefix);
        FailLocally();
    }

    void FailWith(const std::exception& error) const {
        Log::Error("{}{}", errorPrefix, error.what());
        FailLocally();
    }

    // Runs a step whose errors the caller must hear of. Callbacks within it are called through Invoke.
    template <class Step>
    void Attempt(Step step) const {
        try {
            step();
        } catch (const std::exception& error) {
            FailWith(error);
        }
    }
};

// A callback as a step of an operation: what it throws reaches Operation::Attempt.
template <class... Args>
auto AsStep(Callback<Args...> callback) {
    return [callback](const Args&... args) { callback.Invoke(args...); };
}

template <class Number>
void FOnlineService::OnNumber(Task<RequestResult> request, Operation operation, std::function<void(Number)> handle) {
    OnText(std::move(request), operation, [operation, handle](const std::string& text) {
        const std::optional<Number> number = ReadNumber<Number>(text);
        if (!number) return operation.FailUnreadable();
        operation.Attempt([&] { handle(*number); });
    });
}

template <class Data>
void FOnlineService::OnRecord(Task<RequestResult> request, Operation operation,
                              std::function<void(const Data&)> handle) {
    OnText(std::move(request), operation,
           [=, this](const std::string& text) { Deliver<Data>(text, operation, handle); });
}

template <class Data>
Task<> FOnlineService::Deliver(std::string text, Operation operation, std::function<void(const Data&)> handle) {
    const std::optional<Data> data = co_await ReadRecordOnWorker<Data>(std::move(text));
    if (IsOutdated(operation)) co_return;
    if (!data) co_return operation.FailUnreadable();
    operation.Attempt([&] { handle(*data); });
}

}  // namespace yumbo
