/*
 * Keeps pending waits in one list and settles those that are due in the Routines and EndOfFrame
 * phases. A wait pairs a promise with the times and the condition that must be met; settling it
 * resumes the waiting coroutine at once, inside Run.
 */
#include "engine/core/Wait.h"

#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace yumbo {
namespace {

class Waits : public System {
public:
    Task<> Add(Phase phase, double time, double realTime, std::function<bool()> condition = {}) {
        _waits.push_back({{}, phase, Time::FrameCount(), time, realTime, std::move(condition)});
        return _waits.back().promise.GetTask();
    }

    void Run(Phase phase) override {
        if (phase != Phase::Routines && phase != Phase::EndOfFrame) return;
        // A coroutine resumed by Settle may add waits during the walk, so they land in the emptied
        // _waits and are appended afterwards. If B of [A, B, C] ends and adds D, [A, C, D]
        // remains.
        _round.swap(_waits);
        std::erase_if(_round, [&](const Wait& wait) { return Settle(wait, phase); });
        std::ranges::move(_waits, std::back_inserter(_round));
        _waits.clear();
        _round.swap(_waits);
    }

private:
    struct Wait {
        Promise<> promise;
        Phase phase;
        int frame;
        double time;
        double realTime;
        std::function<bool()> condition;
    };

    // Tells whether the wait is over, one way or another.
    static bool Settle(const Wait& wait, Phase phase) {
        if (wait.phase != phase || (phase == Phase::Routines && wait.frame == Time::FrameCount())) return false;
        if (Time::Now() < wait.time || Time::UnscaledNow() < wait.realTime) return false;
        if (wait.promise.IsDone() || !wait.promise.IsWanted()) return true;
        try {
            if (wait.condition && !wait.condition()) return false;
            wait.promise.SetResult();
        } catch (...) {
            wait.promise.SetException(std::current_exception());
        }
        return true;
    }

    std::vector<Wait> _waits;
    std::vector<Wait> _round;
};

}  // namespace

Task<> NextFrame() { return Local<Waits>().Add(Phase::Routines, 0, 0); }
Task<> EndOfFrame() { return Local<Waits>().Add(Phase::EndOfFrame, 0, 0); }
// With Now at 10, a wait of 1.5 ends in the first frame whose Now is at least 11.5; zero or less
// still waits for the next frame.
Task<> Seconds(double seconds) { return Local<Waits>().Add(Phase::Routines, Time::Now() + seconds, 0); }
Task<> RealSeconds(double seconds) { return Local<Waits>().Add(Phase::Routines, 0, Time::UnscaledNow() + seconds); }

Task<> Until(std::function<bool()> condition) {
    if (condition()) return {};
    return Local<Waits>().Add(Phase::Routines, 0, 0, std::move(condition));
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
    // Awaiting in turn takes no longer than the slowest task, as none waits for this loop to start
    // it. The first failure in list order is rethrown and the rest are not awaited.
    for (const AnyTask& task : tasks) co_await task;
}

}  // namespace yumbo
