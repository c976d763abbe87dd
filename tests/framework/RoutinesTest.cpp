/*
 * Checks the helpers that call back later: after a wait, repeatedly, by the wall clock, on
 * application hooks and step by step through a sequence. Most tests share one counter and one
 * callback that raises it, and advance time by hand, so the count tells how often and when the
 * calls came.
 */
#include "framework/routines/FCoroutineAgent.h"
#include "framework/routines/MethodHelper.h"
#include "framework/utility/SequenceManager.h"
#include "support/FrameworkTest.h"

namespace yumbo {
namespace {

class RoutinesTest : public FrameworkTest {
protected:
    int calls = 0;
    Callback<> count = Bind(this, [this] { ++calls; });
};

TEST_F(RoutinesTest, TheAgentCallsBackAfterAWaitAndPassesFailuresOnOnlyWhereAsked) {
    auto& agent = FCoroutineAgent::Instance();
    agent.CoroutineWithCallback(Seconds(1), count);
    RunFor(0.9);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);

    const Promise<> failing;
    // Both tasks follow the same promise. Watching merely ends when it fails, while awaiting
    // passes the exception on to whoever waits.
    const Task<> watching = agent.TaskToCoroutineAsync(failing.GetTask());
    const Task<> awaiting = agent.CoroutineToTaskAsync(failing.GetTask());
    EXPECT_FALSE(watching.IsDone());
    failing.SetException(std::make_exception_ptr(std::runtime_error("broken")));
    EXPECT_NO_THROW(Await(watching));
    EXPECT_THROW(Await(awaiting), std::runtime_error);
}

TEST_F(RoutinesTest, DelayedAndRepeatedCallsRunUntilStopped) {
    // Stopped before its delay is over, so this call adds nothing to the total below.
    MethodHelper::Stop(MethodHelper::Call(count, 0.1f));
    MethodHelper::Call(count, 0.1f);
    // Repeats as long as the function returns true. Three runs of 10 and the single delayed call
    // give 31, whichever order they come in.
    MethodHelper::RepeatCall(this, [&] { return (calls += 10) < 30; });
    RunFor(1);
    EXPECT_EQ(calls, 31);

    calls = 0;
    // The interval comes first and the initial delay second: calls fall at 0.2, 1.2 and 2.2
    // seconds, which makes 3 within 2.5 seconds. Stopping looks the call up by the same callback.
    MethodHelper::CallInterval(count, 1, 0.2f);
    RunFor(2.5);
    MethodHelper::StopInterval(count);
    RunFor(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(RoutinesTest, PerSecondCallsFollowTheWallClockAndDoNotCatchUp) {
    // Game time stands still from here on, so the calls that follow can only come from the wall
    // clock.
    Time::SetScale(0);
    MethodHelper::CallPerSecond(count);
    RunFrames(90);
    EXPECT_EQ(calls, 2);
    // A skipped hour brings a single further call, not one for each second that passed.
    clock.Skip(TimeSpan::FromHours(1));
    RunFrames(5);
    EXPECT_EQ(calls, 3);
}

TEST_F(RoutinesTest, PlainObjectsHearTheApplicationsHooks) {
    std::string heard;
    MethodHelper::CallAfterFrame(Bind(this, [&] { heard += "late "; }));
    MethodHelper::CallPerFrame(Bind(this, [&] { heard += "frame "; }));
    MethodHelper::CallOnPause(Bind(this, [&](bool paused) { heard += paused ? "pause " : "resume "; }));
    MethodHelper::CallOnQuite(Bind(this, [&] { heard += "quit"; }));
    RunFrames();
    world->SetPaused(true);
    world->SetPaused(false);
    world->Quit();
    // The frame callback is heard before the late one although it was registered after it.
    EXPECT_EQ(heard, "frame late pause resume quit");
}

TEST_F(RoutinesTest, EachContinuationAdvancesASequenceByOneStep) {
    Callback<> pending;
    // The first step goes on at once, while the second keeps its continuation for the test to
    // call. The temporary is gone at the end of this statement, yet the continuation must still
    // work.
    SequenceManager()
        .AddSequence(Bind(this, [](Callback<> next) { next(); }))
        .AddSequence(Bind(this, [&](Callback<> next) { pending = next; }))
        .OnComplete(count)
        .Start();
    EXPECT_EQ(calls, 0);
    pending();
    EXPECT_EQ(calls, 1);
    // A continuation is not used up by its call. Calling it again past the last step runs the
    // completion again.
    pending();
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace yumbo
