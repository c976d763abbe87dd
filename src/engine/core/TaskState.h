// What a Task and its coroutine share: the outcome, the suspended frame, and who waits for whom. All resuming goes
// through here, which is how a coroutine whose owner is gone gets dropped instead of resumed.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace yumbo::detail {

class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    ~TaskState();
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    bool IsDone() const { return _done; }
    bool HasError() const { return _error != nullptr; }
    bool IsAwaited() const;
    bool WasAwaited() const { return !_waiters.empty(); }
    void RethrowIfFailed();
    void LogFailureAtOnce();

    void SetOwner(ObjectId owner) { _owner = owner; }
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void Begin(std::coroutine_handle<> frame);
    void SuspendOn(std::shared_ptr<TaskState> awaited);
    // Frees the frame, if there is one, and resumes the waiters.
    void Finish() noexcept;
    void Stop();

    // Drops the suspended coroutines whose owners are gone.
    static void DropOrphans();
    // Frees every suspended coroutine without resuming anything.
    static void DropAll();

private:
    void Resume();
    void Cancel();
    void FreeFrame();

    std::coroutine_handle<> _frame;
    ObjectId _owner;
    std::shared_ptr<TaskState> _awaited;  // set exactly while suspended
    std::vector<std::weak_ptr<TaskState>> _waiters;
    std::exception_ptr _error;
    size_t _liveIndex = 0;
    bool _done = false;
    bool _errorSeen = false;
    bool _logAtOnce = false;
    bool _stopRequested = false;
};

}  // namespace yumbo::detail
