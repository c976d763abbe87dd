#pragma once

#include "framework/locator/FComponentSingleton.h"

namespace yumbo {

// Chains routines, waits and tasks on an owner that lives for the whole run. In this engine all three are Tasks, so a
// coroutine that only wants to wait needs no agent: `co_await Seconds(0.3)`.
class FCoroutineAgent : public FComponentSingleton<FCoroutineAgent> {
public:
    Task<> CoroutineWithCallback(AnyTask routine, Callback<> callback);
    // Ends once the task has ended in any way; its failure is not passed on.
    Task<> TaskToCoroutineAsync(AnyTask task);
    // Fails as the routine does.
    Task<> CoroutineToTaskAsync(AnyTask routine) { return CoroutineWithCallback(std::move(routine), {}); }
};

}  // namespace yumbo
