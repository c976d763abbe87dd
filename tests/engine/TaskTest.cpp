/*
 * Checks coroutine tasks, routines, worker jobs and signals, above all what happens when an owner
 * is switched off, destroyed or ended with its world. Sleeper supplies the coroutines and counts
 * their progress in an integer of the test, so the count tells how far each one got. Tasks go on
 * only while frames run, through RunFor, RunFrames or Await.
 */
#include <numeric>

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"
#include "engine/core/Workers.h"
#include "engine/scene/Node.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using TaskTest = WorldTest;

struct Sleeper : Component {
    explicit Sleeper(int& steps) : steps(steps) {}

    Task<int> Nap(double seconds) {
        // Runs before the first suspension, so the count is already 1 when the caller gets the
        // task; the second step comes after the wait.
        ++steps;
        co_await Seconds(seconds);
        co_return ++steps;
    }
    Task<> NapTwice() {
        co_await Nap(1);
        co_await Nap(1);
    }
    Task<> Watch() {
        // Lives in the coroutine's frame, and the condition below reads it through a reference.
        // The condition must not be polled once the frame is freed.
        const auto local = std::make_unique<int>(0);
        co_await Until([&] { return *local + steps > 100; });
    }
    Task<> SwitchOffAndNap() {
        co_await NextFrame();
        GetNode().SetActive(false);
        co_await NextFrame();
        // Not reached when run as a routine, since the node was switched off a frame earlier.
        ++steps;
    }
    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("nightmare");
    }
    void Count(int amount) { steps += amount; }

    int& steps;
};

TEST_F(TaskTest, StartsAtOnceAndGoesOnWhileItsOwnerIsInactive) {
    int steps = 0;
    Node& node = Node::Create("Sleeper");
    const Task<int> nap = node.Add<Sleeper>(steps).Nap(1);
    EXPECT_EQ(steps, 1);
    node.SetActive(false);
    RunFor(0.9);
    EXPECT_FALSE(nap.IsDone());
    EXPECT_EQ(Await(nap), 2);
}

TEST_F(TaskTest, IsDroppedWithItsOwnerAndCancelsWhoeverWaits) {
    int steps = 0;
    Sleeper& sleeper = Node::Create("Sleeper").Add<Sleeper>(steps);
    // The waiter is not a coroutine of the sleeper, so it outlives the node and has to learn that
    // its inner task is gone.
    const Task<> waiter = WhenAll({sleeper.Nap(1)});
    sleeper.Watch();
    Destroy(sleeper.GetNode());
    RunFor(2);
    EXPECT_EQ(steps, 1);
    EXPECT_THROW(waiter.Result(), Cancelled);
}

TEST_F(TaskTest, ARoutineStopsWithItsInnerOnesWhenTheNodeIsSwitchedOff) {
    int steps = 0;
    Sleeper& sleeper = Node::Create("Sleeper").Add<Sleeper>(steps);
    sleeper.StartRoutine(sleeper.NapTwice());
    sleeper.StartRoutine(sleeper.SwitchOffAndNap());
    RunFor(3);
    // Only the first step of the first nap counts. Stopping the outer routine also stopped the nap
    // it was waiting for.
    EXPECT_EQ(steps, 1);
}

TEST_F(TaskTest, AnExceptionReachesTheWaiterOrElseTheLog) {
    int steps = 0;
    Sleeper& sleeper = Node::Create("Sleeper").Add<Sleeper>(steps);
    // Here someone waits, so the exception goes to the waiter and not to the log. The call below
    // drops its task, which leaves only the log.
    EXPECT_THROW(Await(sleeper.Fail()), std::runtime_error);
    EXPECT_FALSE(Logged("nightmare"));
    sleeper.Fail();
    RunFrames(2);
    ExpectError("nightmare");
}

TEST_F(TaskTest, WorkerResultsAndExceptionsComeBackOnALaterFrame) {
    const auto sum = RunOnWorker([] { return std::make_unique<int>(42); });
    EXPECT_FALSE(sum.IsDone());
    EXPECT_EQ(*Await(sum), 42);
    // The exception keeps its type on the way back from the worker.
    EXPECT_THROW(Await(RunOnWorker([] { throw std::out_of_range("far"); })), std::out_of_range);
}

TEST_F(TaskTest, JobsInTurnRunOneAfterAnotherAndAFailureStopsNoOther) {
    const auto done = std::make_shared<std::vector<int>>();
    for (int job = 0; job < 100; ++job) {
        Workers::InTurn([done, job] {
            if (job == 50) throw std::runtime_error("disk full");
            done->push_back(job);
        });
    }
    ExpectError("disk full");
    Workers::FinishTurns();
    std::vector<int> expected(100);
    std::iota(expected.begin(), expected.end(), 0);
    // Job 50 threw before it could add its number; the other 99 stay in order.
    expected.erase(expected.begin() + 50);
    EXPECT_EQ(*done, expected);

    // Ending the world runs the turns that are left.
    Workers::InTurn([done] { done->clear(); });
    RestartWorld();
    EXPECT_TRUE(done->empty());
}

TEST_F(TaskTest, EndingTheWorldFreesWhatIsSuspendedAndFinishesQueuedJobs) {
    int steps = 0;
    const auto jobs = std::make_shared<std::atomic<int>>(0);
    const Ref<Sleeper> sleeper = Node::Create("Sleeper").Add<Sleeper>(steps);
    sleeper->NapTwice();
    for (int i = 0; i < 50; ++i) RunOnWorker([jobs] { ++*jobs; });
    RestartWorld();
    EXPECT_EQ(*jobs, 50);
    // The Ref outlives the component, and using it then throws instead of touching freed memory.
    EXPECT_THROW(sleeper->Count(1), std::logic_error);
}

TEST_F(TaskTest, CallbacksCompareByOwnerAndMethodAndSkipDeadOwners) {
    int steps = 0;
    Sleeper& first = Node::Create("First").Add<Sleeper>(steps);
    Sleeper& second = Node::Create("Second").Add<Sleeper>(steps);
    Signal<int> signal;
    // Removes the next callback while the signal is being sent. An equal Bind of the same owner
    // and method is enough to find it.
    signal.Add(Bind(first, [&](int) { signal.Remove(Bind(first, &Sleeper::Count)); }));
    signal.Add(Bind(first, &Sleeper::Count));
    signal.Add(Bind(second, &Sleeper::Count));
    signal(1);
    signal(10);
    Destroy(second);
    RunFrames();
    signal(100);
    // The first round still reaches both, 1 + 1, as the removal counts from the next one. The
    // second adds 10 through the second owner alone, and the last adds nothing.
    EXPECT_EQ(steps, 12);
}

}  // namespace
}  // namespace yumbo
