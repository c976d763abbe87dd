#pragma once

#include <functional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"
#include "framework/locator/FComponentSingleton.h"

namespace yumbo {

// Gives plain objects the hooks that components have. Unlike the task manager it always runs, and nothing clears it.
class MethodHelper : public FComponentSingleton<MethodHelper> {
public:
    // Delays and intervals are seconds of scaled time.
    static AnyTask Call(Callback<> callback, float delay);
    static void Stop(const AnyTask& routine) { routine.Stop(); }
    static void CallInterval(Callback<> callback, float interval, float firstDelay);
    static void StopInterval(const Callback<>& callback);
    // Calls `func` at the end of each frame for as long as it returns true and the owner lives.
    static AnyTask RepeatCall(Object* owner, std::function<bool()> func);
    static void StopCallRepead(const AnyTask& routine) { routine.Stop(); }

    static void CallPerFrame(const Callback<>& callback) { Instance()._perFrameCallbacks.Add(callback); }
    static void StopPerFrame(const Callback<>& callback) { Instance()._perFrameCallbacks.Remove(callback); }
    static void CallAfterFrame(const Callback<>& callback) { Instance()._perAfterFrameCallbacks.Add(callback); }
    static void StopAfterFrame(const Callback<>& callback) { Instance()._perAfterFrameCallbacks.Remove(callback); }
    static void CallPerFixedFrame(const Callback<>& callback) { Instance()._perFixedFrameCallbacks.Add(callback); }
    static void StopPerFixedFrame(const Callback<>& callback) { Instance()._perFixedFrameCallbacks.Remove(callback); }
    // By the wall clock, and at most once a frame: a long pause gives one call.
    static void CallPerSecond(const Callback<>& callback) { Instance()._perSecondCallbacks.Add(callback); }
    static void StopPerSecond(const Callback<>& callback) { Instance()._perSecondCallbacks.Remove(callback); }
    static void CallOnPause(const Callback<bool>& callback) { Instance()._onPauseCallbacks.Add(callback); }
    static void StopOnPause(const Callback<bool>& callback) { Instance()._onPauseCallbacks.Remove(callback); }
    static void CallOnFocus(const Callback<bool>& callback) { Instance()._onFocusCallbacks.Add(callback); }
    static void StopOnFocus(const Callback<bool>& callback) { Instance()._onFocusCallbacks.Remove(callback); }
    static void CallOnQuite(const Callback<>& callback) { Instance()._onQuitCallbacks.Add(callback); }
    static void StopOnQuite(const Callback<>& callback) { Instance()._onQuitCallbacks.Remove(callback); }

    static Task<> CoroutineWithCallback(AnyTask routine, Callback<> callback);
    // Ends once the task has ended in any way.
    static Task<> WaitForTask(AnyTask task);

private:
    struct Interval {
        Callback<> callback;
        AnyTask routine;
    };

    void Update() override;
    void LateUpdate() override { _perAfterFrameCallbacks(); }
    void FixedUpdate() override { _perFixedFrameCallbacks(); }
    void OnApplicationPause(bool paused) override { _onPauseCallbacks(paused); }
    void OnApplicationFocus(bool focused) override { _onFocusCallbacks(focused); }
    void OnApplicationQuit() override { _onQuitCallbacks(); }

    Task<> RunInterval(Callback<> callback, float interval, float firstDelay);
    Task<> RunWhile(Ref<Object> owner, std::function<bool()> func);

    Signal<> _perFrameCallbacks;
    Signal<> _perAfterFrameCallbacks;
    Signal<> _perFixedFrameCallbacks;
    Signal<> _perSecondCallbacks;
    Signal<bool> _onPauseCallbacks;
    Signal<bool> _onFocusCallbacks;
    Signal<> _onQuitCallbacks;
    std::vector<Interval> _intervals;
    DateTime _lastDateTime;
};

}  // namespace yumbo
