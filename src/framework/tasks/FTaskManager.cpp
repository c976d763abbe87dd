/*
 * Drives callbacks from the frame loop. Delays, chains, repeats and conditions all pass through
 * Schedule, which appends an entry with a due time on the _timer clock. Update advances that
 * clock, collects the ids that are due, then executes or polls each one, and finally runs the
 * next-frame queue. Callbacks may schedule, remove or clear in the middle of a pass, so the passes
 * rely on ids, moved-out callbacks and the _isCleared flag instead of references into the vectors.
 */
#include "framework/tasks/FTaskManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {
namespace {

constexpr size_t kInitialCapacity = 100;
// An interval that makes a condition due again at the very next check.
constexpr double kEveryFrame = -0.5;

}  // namespace

ITaskManager& Tasks() { return Service<ITaskManager>(); }

FTaskManager::FTaskManager() {
    _taskTable.reserve(kInitialCapacity);
    _exceedList.reserve(kInitialCapacity);
    _nextFrameQueue.reserve(kInitialCapacity);
}

TaskId FTaskManager::StartDelayTask(Callback<> action, double delayTime) {
    return Schedule({.dueTime = AfterThisFrame() + delayTime, .action = std::move(action)});
}

void FTaskManager::RemoveTask(TaskId taskId) {
    if (const Scheduled* task = Find(taskId)) _taskTable.erase(_taskTable.begin() + (task - _taskTable.data()));
}

void FTaskManager::RemoveAllTasks() {
    // The clock and lists are reset before the broadcast, so whatever listeners schedule in reply
    // is timed from the fresh clock and is not wiped.
    _timer = TIMERINITIALVALUE;
    _taskTable.clear();
    _nextFrameQueue.clear();
    _isCleared = true;
    Events().BroadcastEvent(ETypeEvent::OnRemoveAllTask);
}

void FTaskManager::FlushAllTasks() {
    _updateActions.Clear();
    _latedUpdateAction.Clear();
    RemoveAllTasks();
}

void FTaskManager::StartAsyncTask(std::function<void()> task, Callback<> onDone) {
    AsyncWork(std::move(task), std::move(onDone));
}

void FTaskManager::ScheduleTasks(Callback<> onDone, const std::vector<CTimerTask>& tasks) {
    // Delays add up along the chain: 1, 2 and 3 seconds fall due after 1, 3 and 6.
    double dueTime = AfterThisFrame();
    for (const CTimerTask& task : tasks) {
        dueTime += task.delayTime;
        Schedule({.dueTime = dueTime, .action = task.taskAction});
    }
    // Schedule appends, so the last link is at the back. An empty chain has no entry to carry
    // onDone, which is then dropped.
    if (!tasks.empty()) _taskTable.back().onDone = std::move(onDone);
}

void FTaskManager::ScheduleTasks(double interval, const std::vector<Callback<>>& works) {
    int position = 0;
    for (const Callback<>& work : works) StartDelayTask(work, ++position * interval);
}

void FTaskManager::RepeatTask(double interval, int repeatCount, Callback<> work) {
    // All runs are queued up front as separate tasks: an interval of 0.5 and a count of 3 give
    // 0.5, 1.0 and 1.5 seconds.
    for (int run = 1; run <= repeatCount; ++run) StartDelayTask(work, run * interval);
}

void FTaskManager::RepeatTask(double interval, int repeatCount, Callback<> work, Callback<> onDone) {
    // At least one run is needed, so that the entry at the back, which receives onDone, belongs to
    // this call.
    RepeatTask(interval, std::max(repeatCount, 1), std::move(work));
    _taskTable.back().onDone = std::move(onDone);
}

void FTaskManager::RepeadTaskByIntervalUntil(double interval, Object* owner, std::function<bool()> work) {
    ScheduleCondition(AfterThisFrame() + interval, {owner, std::move(work), interval});
}

TaskId FTaskManager::RepeadTaskUntil(Object* owner, std::function<bool()> work) {
    // Due as soon as the clock moves past its present value, so the first check waits while the
    // frame delta is zero; later ones do not, thanks to kEveryFrame.
    return ScheduleCondition(_timer, {owner, std::move(work), kEveryFrame});
}

void FTaskManager::Awake() { CServiceLocator::Register<ITaskManager>(this); }

void FTaskManager::Update() {
    if (!_isTicking) return;
    _updateActions.Run(FrameActions::Newcomers::NextPass);
    RunDueTasks();
    RunNextFrameQueue();
}

void FTaskManager::LateUpdate() {
    if (_isTicking) _latedUpdateAction.Run(FrameActions::Newcomers::SamePass);
}

double FTaskManager::AfterThisFrame() const { return _timer + Time::Delta(); }

TaskId FTaskManager::Schedule(Scheduled task) {
    task.id = ++_taskCounter;
    _taskTable.push_back(std::move(task));
    return _taskCounter;
}

TaskId FTaskManager::ScheduleCondition(double dueTime, CRepeadConditionTask condition) {
    return Schedule({.dueTime = dueTime, .condition = std::make_shared<CRepeadConditionTask>(std::move(condition))});
}

FTaskManager::Scheduled* FTaskManager::Find(TaskId taskId) {
    // The binary search needs the table sorted by id. Rising ids, appending and order-keeping
    // erasure maintain that.
    const auto task = std::ranges::lower_bound(_taskTable, taskId, {}, &Scheduled::id);
    return task != _taskTable.end() && task->id == taskId ? &*task : nullptr;
}

Task<> FTaskManager::AsyncWork(std::function<void()> work, Callback<> onDone) {
    co_await RunOnWorker(std::move(work));
    onDone();
}

void FTaskManager::RunDueTasks() {
    _timer = _taskTable.empty() ? TIMERINITIALVALUE : AfterThisFrame();

    _exceedList.clear();
    for (const Scheduled& task : _taskTable) {
        // The comparison is strict: a task with no delay, made earlier in the same frame, has a
        // due time equal to _timer and waits for a later pass.
        if (task.dueTime < _timer) _exceedList.push_back(task.id);
    }
    // Each is looked up afresh, since an earlier action may have removed it.
    for (TaskId taskId : _exceedList) {
        if (Scheduled* task = Find(taskId)) Guarded([&] { task->condition ? Poll(*task) : Execute(*task); });
    }
}

void FTaskManager::Execute(Scheduled& task) {
    // Moved out and removed before it runs, so the action can change the table freely, and one
    // that throws is not run again.
    const Scheduled running = std::move(task);
    RemoveTask(running.id);
    running.action();
    running.onDone();
}

void FTaskManager::Poll(const Scheduled& task) {
    // The condition may remove this task or make the table reallocate, so `task` must not be used
    // after isDone; the id and the shared condition are copied first.
    const TaskId taskId = task.id;
    const auto condition = task.condition;
    if (!condition->owner || condition->isDone()) {
        RemoveTask(taskId);
    } else if (Scheduled* remaining = Find(taskId)) {
        // Counted from this check and not from the old due time: due at 10.0, checked at 10.3 with
        // an interval of 1, it is next due at 11.3.
        remaining->dueTime = _timer + condition->interval;
    }
}

void FTaskManager::RunNextFrameQueue() {
    // An earlier RemoveAllTasks may have left the flag set, which would end this pass after its
    // first action.
    _isCleared = false;
    for (size_t i = 0, count = _nextFrameQueue.size(); i < count; ++i) {
        // Moved out because an action that calls DoNextFrame can make the queue reallocate.
        const Callback<> action = std::move(_nextFrameQueue[i]);
        action();
        // The queue was emptied under the loop, so the remaining indexes are invalid. Returning
        // also keeps what was queued since.
        if (_isCleared) return;
    }
    _nextFrameQueue.clear();
}

}  // namespace yumbo
