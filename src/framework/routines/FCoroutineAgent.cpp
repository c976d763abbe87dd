#include "framework/routines/FCoroutineAgent.h"

namespace yumbo {

Task<> FCoroutineAgent::CoroutineWithCallback(AnyTask routine, Callback<> callback) {
    co_await routine;
    callback();
}

Task<> FCoroutineAgent::TaskToCoroutineAsync(AnyTask task) {
    try {
        co_await task;
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the failure stays in the task
        // Whoever holds the task can still ask it for its failure.
    }
}

}  // namespace yumbo
