// Work off the main thread, and the way back to it.
//
//     std::string text = co_await RunOnWorker([path] { return Read(path); });
//
// A job must capture only values: it may not touch Objects, Refs, Local state or anything else of the world.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Task.h"

namespace yumbo {

namespace detail {
struct WorkerHub;
// Runs `job` on a worker, then `then` on the main thread with what the job threw, if anything.
void Submit(std::function<void()> job, std::function<void(std::exception_ptr)> then);
}  // namespace detail

// A handle through which any thread reaches the main one. Make it on the main thread and copy it to the other; it stays
// safe to use after the world has gone.
class Mailbox {
public:
    Mailbox();
    // Runs `action` at the start of a coming frame, in the order of posting.
    void Post(std::function<void()> action) const;

private:
    friend class Workers;
    std::shared_ptr<detail::WorkerHub> _hub;
};

class Workers {
public:
    // What outstanding work waits for. Work of this process ends, however slowly a busy machine lets it run; a peer
    // outside the process may be silent for ever, so a virtual clock gives it only a patience.
    enum class Awaits { ThisProcess, OutsidePeer };

    // While a copy of one lives, a virtual clock holds still, as it does for a job. `what` names it in the log.
    using Busy = std::shared_ptr<void>;
    static Busy MarkBusy(const Mailbox& mailbox = {}, std::string what = "Work on another thread",
                         Awaits awaits = Awaits::ThisProcess);
    // For a job, from its worker: what it waits for from here on. A job waits for this process unless it says so.
    static void AwaitFromHere(std::string what, Awaits awaits);

    // For a job to ask: the world is shutting down, so give up on anything slow. Queued jobs still run.
    static bool Stopping();

    // Blocks until no work is outstanding that is younger than `patience`.
    static void WaitUntilIdle(std::chrono::milliseconds patience);
    // For virtual clocks: blocks until no work is outstanding but work that has waited for a peer outside this process
    // for longer than `patience`, or for this process for longer than `limit`. Gives what the latter are, each once.
    static std::vector<std::string> WaitUntilIdle(std::chrono::milliseconds patience, std::chrono::milliseconds limit);

    // Runs jobs on a worker one at a time, in the order they were given, and returns at once: for writes to the disk,
    // which must land in the order they were asked for. Once the world is shutting down, a job runs on the spot. From
    // the main thread; what a job throws is logged.
    static void InTurn(std::function<void()> job);
    // Blocks until every job given to InTurn so far has run, running those that no worker has begun. From any thread,
    // but not from such a job.
    static void FinishTurns();
};

template <class Job, class T = std::invoke_result_t<Job>>
Task<T> RunOnWorker(Job job) {
    using Result = std::optional<std::conditional_t<std::is_void_v<T>, bool, T>>;
    const Promise<T> promise;
    const auto result = std::make_shared<Result>();
    detail::Submit(
        [job = std::make_shared<Job>(std::move(job)), result] {
            if constexpr (std::is_void_v<T>) {
                (*job)();
                result->emplace(true);
            } else {
                result->emplace((*job)());
            }
        },
        [promise, result](std::exception_ptr error) {
            if (error) return promise.SetException(error);
            promise.SetResult(std::move(**result));
        });
    return promise.GetTask();
}

}  // namespace yumbo
