#pragma once

#include <memory>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "framework/tasks/FrameActions.h"
#include "framework/tasks/ITaskManager.h"

namespace yumbo {

// The scheduler, a component of the first scene. Its clock runs only while it holds a task. An action that throws is
// logged, and the frame goes on.
class FTaskManager : public Component, public ITaskManager {
public:
    // Where the clock rests while there is no task.
    static constexpr double TIMERINITIALVALUE = -1999999999999.0;

    FTaskManager();

    double Timer() const override { return _timer; }
    void EnableTicks() override { _isTicking = true; }
    void DisableTicks() override { _isTicking = false; }

    TaskId StartDelayTask(Callback<> action, double delayTime) override;
    void RemoveTask(TaskId taskId) override;
    void RemoveAllTasks() override;
    void FlushAllTasks() override;
    void StartAsyncTask(std::function<void()> task, Callback<> onDone) override;

    void ScheduleTasks(const std::vector<CTimerTask>& tasks) override { ScheduleTasks(Callback<>(), tasks); }
    void ScheduleTasks(Callback<> onDone, const std::vector<CTimerTask>& tasks) override;
    void ScheduleTasks(double interval, const std::vector<Callback<>>& works) override;
    void RepeatTask(double interval, int repeatCount, Callback<> work) override;
    void RepeatTask(double interval, int repeatCount, Callback<> work, Callback<> onDone) override;
    void RepeadTaskByIntervalUntil(double interval, Object* owner, std::function<bool()> work) override;
    TaskId RepeadTaskUntil(Object* owner, std::function<bool()> work) override;
    void DoNextFrame(Callback<> task) override { _nextFrameQueue.push_back(std::move(task)); }

    void UpdateRegister(Callback<> fixedTick) override { _updateActions.Add(std::move(fixedTick)); }
    void UpdateDeregister(const Callback<>& fixedTick) override { _updateActions.Remove(fixedTick); }
    void LatedUpdateRegister(Callback<> lateTick) override { _latedUpdateAction.Add(std::move(lateTick)); }
    void LateUpdateDeregister(const Callback<>& lateTick) override { _latedUpdateAction.Remove(lateTick); }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct CRepeadConditionTask {
        Ref<Object> owner;
        std::function<bool()> isDone;
        double interval = 0;
    };

    // Either an action with what follows it, or a condition.
    struct Scheduled {
        TaskId id = kNoTask;
        double dueTime = 0;
        Callback<> action = {};
        Callback<> onDone = {};
        std::shared_ptr<const CRepeadConditionTask> condition = {};  // shared, so that it outlives its own removal
    };

    double AfterThisFrame() const;
    TaskId Schedule(Scheduled task);
    TaskId ScheduleCondition(double dueTime, CRepeadConditionTask condition);
    Scheduled* Find(TaskId taskId);
    Task<> AsyncWork(std::function<void()> work, Callback<> onDone);

    void RunDueTasks();
    void Execute(Scheduled& task);
    void Poll(const Scheduled& task);
    void RunNextFrameQueue();

    std::vector<Scheduled> _taskTable;  // by id, which is the order of scheduling
    std::vector<TaskId> _exceedList;    // due in this frame
    std::vector<Callback<>> _nextFrameQueue;
    FrameActions _updateActions;
    FrameActions _latedUpdateAction;
    TaskId _taskCounter = kNoTask;
    double _timer = TIMERINITIALVALUE;
    bool _isTicking = false;
    bool _isCleared = false;  // since the next-frame pass began
};

}  // namespace yumbo
