/*
 * Carries a coroutine from running through suspended to done and hands its outcome to whoever
 * waits for it. SuspendOn links waiter and awaited task in both directions, strongly towards the
 * awaited one and weakly back; Finish follows the weak links to resume the waiters, or to cancel
 * those whose owner is gone. Live is kept per thread, so a frame must be freed on the thread that
 * began it.
 */
#include "engine/core/TaskState.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace yumbo::detail {
namespace {

// Every coroutine that has a frame. A frame keeps its own state alive.
std::vector<TaskState*>& Live() {
    thread_local std::vector<TaskState*> live;
    return live;
}

}  // namespace

TaskState::~TaskState() {
    if (_error && !_errorSeen) Log::Exception(_error);
}

bool TaskState::IsAwaited() const {
    return std::ranges::any_of(_waiters, [](const auto& weak) {
        const auto waiter = weak.lock();
        return waiter && !waiter->_done && !waiter->_owner.IsGone();
    });
}

void TaskState::RethrowIfFailed() {
    _errorSeen = true;
    if (_error) std::rethrow_exception(_error);
}

void TaskState::LogFailureAtOnce() {
    _logAtOnce = true;
    if (_done && _error && !std::exchange(_errorSeen, true)) Log::Exception(_error);
}

void TaskState::Begin(std::coroutine_handle<> frame) {
    _frame = frame;
    _liveIndex = Live().size();
    Live().push_back(this);
}

void TaskState::SuspendOn(std::shared_ptr<TaskState> awaited) {
    awaited->_waiters.push_back(weak_from_this());
    _awaited = std::move(awaited);
    // The coroutine already counts as suspended here, so a Stop that came while it ran can now
    // destroy the frame.
    if (_stopRequested) Stop();
}

void TaskState::Resume() {
    if (_done) return;
    if (_owner.IsGone()) return Cancel();
    _awaited.reset();
    _frame.resume();
}

void TaskState::Finish() noexcept {
    // Destroying the frame releases the promise's reference to this state, which may be the last
    // one.
    const auto keptAlive = shared_from_this();
    _done = true;
    FreeFrame();
    if (_logAtOnce && _waiters.empty()) LogFailureAtOnce();
    for (const auto& weak : std::exchange(_waiters, {})) {
        if (const auto waiter = weak.lock()) waiter->Resume();
    }
}

void TaskState::Stop() {
    if (_done) return;
    if (_frame && !_awaited) {
        _stopRequested = true;  // it is running: stop at its next wait
        return;
    }
    // Noted before Cancel, which clears _awaited. Once done, this no longer counts as a waiter, so
    // the inner task stops unless somebody else awaits it.
    const bool stopsInner = _awaited && _awaited->_frame && _awaited->_owner == _owner;
    const auto inner = stopsInner ? _awaited : nullptr;
    Cancel();
    if (inner && !inner->IsAwaited()) inner->Stop();
}

void TaskState::Cancel() {
    _error = std::make_exception_ptr(Cancelled());
    _errorSeen = true;
    Finish();
}

void TaskState::FreeFrame() {
    _awaited.reset();
    if (!_frame) return;
    auto& live = Live();
    // The last entry fills the gap: freeing A from [A, B, C] leaves [C, B], with C's index now 0.
    live[_liveIndex] = live.back();
    live[_liveIndex]->_liveIndex = _liveIndex;
    live.pop_back();
    std::exchange(_frame, {}).destroy();
}

void TaskState::DropOrphans() {
    // Gathered first, because resuming an orphan cancels it and changes Live.
    std::vector<std::shared_ptr<TaskState>> orphans;
    for (TaskState* task : Live()) {
        if (task->_awaited && task->_owner.IsGone()) orphans.push_back(task->shared_from_this());
    }
    for (const auto& orphan : orphans) orphan->Resume();
}

void TaskState::DropAll() {
    while (!Live().empty()) {
        // Without waiters, Finish has nobody to resume.
        Live().back()->_waiters.clear();
        Live().back()->Cancel();
    }
}

}  // namespace yumbo::detail
