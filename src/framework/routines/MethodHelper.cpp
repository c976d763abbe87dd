/*
 * Runs callbacks for code that is no component itself, after a delay, at intervals, while a
 * condition holds or on engine events. Static calls reach the one instance, which owns the
 * interval list and the signals. The loops wait in coroutines, while Update fires the per-second
 * signal and then the per-frame one.
 */
#include "framework/routines/MethodHelper.h"

#include "engine/core/Wait.h"
#include "framework/routines/FCoroutineAgent.h"

namespace yumbo {

AnyTask MethodHelper::Call(Callback<> callback, float delay) {
    return CoroutineWithCallback(Seconds(delay), std::move(callback));
}

void MethodHelper::CallInterval(Callback<> callback, float interval, float firstDelay) {
    MethodHelper& helper = Instance();
    // The routine gets a copy, because the callback itself then moves into the list as the key for
    // StopInterval.
    const AnyTask routine = helper.RunInterval(callback, interval, firstDelay);
    helper._intervals.push_back({std::move(callback), routine});
}

void MethodHelper::StopInterval(const Callback<>& callback) {
    auto& intervals = Instance()._intervals;
    for (const Interval& interval : intervals) {
        if (interval.callback == callback) interval.routine.Stop();
    }
    std::erase_if(intervals, [&](const Interval& interval) { return interval.callback == callback; });
}

AnyTask MethodHelper::RepeatCall(Object* owner, std::function<bool()> func) {
    const AnyTask routine = Instance().RunWhile(owner, std::move(func));
    routine.LogFailureAtOnce();
    return routine;
}

Task<> MethodHelper::CoroutineWithCallback(AnyTask routine, Callback<> callback) {
    return FCoroutineAgent::Instance().CoroutineWithCallback(std::move(routine), std::move(callback));
}

Task<> MethodHelper::WaitForTask(AnyTask task) {
    return FCoroutineAgent::Instance().TaskToCoroutineAsync(std::move(task));
}

void MethodHelper::Update() {
    // Time left over is dropped: with frames 0.4 s apart, the calls come every 1.2 s.
    if (DateTime::UtcNow() - _lastDateTime >= TimeSpan::FromSeconds(1)) {
        _perSecondCallbacks();
        _lastDateTime = DateTime::UtcNow();
    }
    _perFrameCallbacks();
}

Task<> MethodHelper::RunInterval(Callback<> callback, float interval, float firstDelay) {
    // With a first delay of 2 and an interval of 5, calls come at about 2, 7 and 12 seconds. An
    // empty callback ends the loop before any wait.
    for (float delay = firstDelay; callback; delay = interval) {
        co_await Seconds(delay);
        callback();
    }
}

Task<> MethodHelper::RunWhile(Ref<Object> owner, std::function<bool()> func) {
    // The wait comes first, so `func` never runs within RepeatCall itself. The owner is tested
    // before each call, so `func` can use it.
    do {
        co_await EndOfFrame();
    } while (owner && func());
}

}  // namespace yumbo
