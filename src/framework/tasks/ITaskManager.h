#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace yumbo {

// Names a scheduled task. Ids are never reused, so cancelling a stale one is harmless.
using TaskId = uint32_t;
inline constexpr TaskId kNoTask = 0;

// One link of a chain handed to ScheduleTasks.
struct CTimerTask {
    Callback<> taskAction;
    double delayTime = 0;  // seconds after the previous link
};

// The frame-driven scheduler. Within a frame it runs the per-frame actions, the due tasks in the order they were made,
// the next-frame queue and, after every component's update, the late actions. Times are seconds of scaled frame time.
// Whatever belongs to an owner that is gone is dropped.
//
//     _hintTask = Tasks().StartDelayTask(Bind(this, &Hints::Show), 5);
class ITaskManager {
public:
    virtual ~ITaskManager() = default;

    virtual double Timer() const = 0;

    // Nothing runs before EnableTicks; scheduling works at any time.
    virtual void EnableTicks() = 0;
    virtual void DisableTicks() = 0;

    virtual TaskId StartDelayTask(Callback<> action, double delayTime) = 0;
    virtual void RemoveTask(TaskId taskId) = 0;
    // Drops every timer and the next-frame queue, then broadcasts OnRemoveAllTask so that owners can re-arm.
    virtual void RemoveAllTasks() = 0;
    // RemoveAllTasks, after emptying the per-frame and late lists too.
    virtual void FlushAllTasks() = 0;

    // Runs `task` on a worker thread, then `onDone` on the main thread.
    virtual void StartAsyncTask(std::function<void()> task, Callback<> onDone) = 0;

    virtual void ScheduleTasks(const std::vector<CTimerTask>& tasks) = 0;
    virtual void ScheduleTasks(Callback<> onDone, const std::vector<CTimerTask>& tasks) = 0;
    virtual void ScheduleTasks(double interval, const std::vector<Callback<>>& works) = 0;

    virtual void RepeatTask(double interval, int repeatCount, Callback<> work) = 0;
    // Runs `work` at least once, whatever the count.
    virtual void RepeatTask(double interval, int repeatCount, Callback<> work, Callback<> onDone) = 0;

    // Polls `work` every interval, or every frame, until it returns true or the owner is gone.
    virtual void RepeadTaskByIntervalUntil(double interval, Object* owner, std::function<bool()> work) = 0;
    virtual TaskId RepeadTaskUntil(Object* owner, std::function<bool()> work) = 0;

    // A call made by a next-frame action is discarded.
    virtual void DoNextFrame(Callback<> task) = 0;

    // An action that is already listed is not added again.
    virtual void UpdateRegister(Callback<> fixedTick) = 0;
    virtual void UpdateDeregister(const Callback<>& fixedTick) = 0;
    virtual void LatedUpdateRegister(Callback<> lateTick) = 0;
    virtual void LateUpdateDeregister(const Callback<>& lateTick) = 0;
};

ITaskManager& Tasks();

}  // namespace yumbo
