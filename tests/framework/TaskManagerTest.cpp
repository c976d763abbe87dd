/*
 * Checks the order, timing and removal of work handed to the task manager, which covers frame
 * actions, timed tasks, a queue, late actions and work on another thread. Nearly every action adds
 * a letter to one string when it runs, so a single comparison shows what ran, how often and in
 * which order. Several tests change the lists from inside a running action, which is where the
 * passes differ from one another.
 */
#include <thread>

#include "framework/tasks/FTaskManager.h"
#include "support/FrameworkTest.h"

namespace yumbo {
namespace {

class TaskManagerTest : public FrameworkTest {
protected:
    // An action that notes its letter, and then does `then`.
    Callback<> Note(char letter, std::function<void()> then = [] {}) {
        // Copies the letter and the follow-up, as the action runs long after this call has
        // returned. The letter is added first, so it shows even if the follow-up throws.
        return Bind(this, [=, this] {
            ran += letter;
            then();
        });
    }

    std::string ran;
};

TEST_F(TaskManagerTest, AFrameRunsActionsThenDueTasksThenTheQueueThenLateActions) {
    // Registered nearly in reverse, so the result shows the order of the passes and not that of
    // the calls. The two timed tasks are both overdue, and the one with the earlier due time still
    // comes second.
    Tasks().LatedUpdateRegister(Note('L'));
    Tasks().DoNextFrame(Note('n'));
    Tasks().StartDelayTask(Note('1'), -0.1);
    Tasks().StartDelayTask(Note('2'), -0.2);
    Tasks().UpdateRegister(Note('U'));
    RunFrames();
    EXPECT_EQ(ran, "U12nL") << "due tasks keep the order they were made in";
}

TEST_F(TaskManagerTest, DelaysCountOnlyWhileTicking) {
    Tasks().StartDelayTask(Note('a'), 1);
    // The two seconds without ticks do not count towards the delay. The task is due 1 second of
    // ticking later, between 0.95 and 1.1.
    Tasks().DisableTicks();
    RunFor(2);
    Tasks().EnableTicks();
    RunFor(0.95);
    EXPECT_EQ(ran, "");
    RunFor(0.15);
    EXPECT_EQ(ran, "a");
    // With no task left, the timer is back at its initial value.
    EXPECT_EQ(Tasks().Timer(), FTaskManager::TIMERINITIALVALUE);
}

TEST_F(TaskManagerTest, ChainsAndRepeatsAreSpacedAndEndWithTheirCallback) {
    struct Case {
        // A function, so that the tasks are made inside the loop, after the text was cleared.
        std::function<void()> schedule;
        std::string afterOneSecond, afterTwo;
    };
    // Delays in a chain add up: a runs at 0.7 seconds and b at 1.4, so one of them is seen after
    // the first second and both after the next. Three repeats fall at 0.4, 0.8 and 1.2. With a
    // count of 0 nothing runs, but if there is a closing callback the action runs once before it.
    // The condition in the last row ends the repeats by returning true, here at the third letter.
    const Case cases[] = {
        {[&] { Tasks().ScheduleTasks({{Note('a'), 0.7}, {Note('b'), 0.7}}); }, "a", "ab"},
        {[&] { Tasks().ScheduleTasks(Note('!'), {{Note('a'), 0.7}, {Note('b'), 0.7}}); }, "a", "ab!"},
        {[&] { Tasks().ScheduleTasks(0.7, {Note('a'), Note('b')}); }, "a", "ab"},
        {[&] { Tasks().RepeatTask(0.4, 3, Note('a')); }, "aa", "aaa"},
        {[&] { Tasks().RepeatTask(0.4, 3, Note('a'), Note('!')); }, "aa", "aaa!"},
        {[&] { Tasks().RepeatTask(0.4, 0, Note('a')); }, "", ""},
        {[&] { Tasks().RepeatTask(0.4, 0, Note('a'), Note('!')); }, "a!", "a!"},
        {[&] { Tasks().RepeadTaskByIntervalUntil(0.4, this, [&] { return (ran += 'c').size() == 3; }); }, "cc", "ccc"},
    };
    for (const Case& c : cases) {
        // Names the row by its index when an expectation fails.
        SCOPED_TRACE(&c - cases);
        ran.clear();
        c.schedule();
        RunFor(1);
        EXPECT_EQ(ran, c.afterOneSecond);
        RunFor(1);
        EXPECT_EQ(ran, c.afterTwo);
    }
}

TEST_F(TaskManagerTest, AConditionIsPolledEveryFrameUntilItsOwnerIsGone) {
    auto owner = std::make_unique<Object>();
    // The text is not empty after adding a letter, so the condition stays false and nothing but
    // the end of the owner stops the polling.
    Tasks().RepeadTaskUntil(owner.get(), [&] { return (ran += 'c').empty(); });
    RunFrames(3);
    owner.reset();
    RunFrames(3);
    EXPECT_EQ(ran, "ccc");
}

TEST_F(TaskManagerTest, ARunningTaskMayRemoveItselfAndOthersThatAreDue) {
    TaskId self = kNoTask;
    TaskId victim = kNoTask;
    // The string is long enough to need memory of its own. It is read after the task removed
    // itself, so the running function has to be kept until it returns.
    self = Tasks().RepeadTaskUntil(this, [&, note = std::string(100, 's')] {
        Tasks().RemoveTask(self);
        Tasks().RemoveTask(victim);
        ran += note.back();
        return false;
    });
    // Overdue as well, but made later, so the first task removes it before its turn in the same
    // pass.
    victim = Tasks().StartDelayTask(Note('v'), -1);
    RunFrames(3);
    EXPECT_EQ(ran, "s");
}

TEST_F(TaskManagerTest, IdsAreNotReusedAfterAClear) {
    const TaskId stale = Tasks().StartDelayTask(Note('x'), 0.1);
    // Adds a task while the clear is going on, and that task has to survive it. If ids started
    // over, removing the stale one could hit this new task.
    Events().ListenToEvent(ETypeEvent::OnRemoveAllTask, Note('!', [&] { Tasks().StartDelayTask(Note('a'), 0.1); }));
    Tasks().RemoveAllTasks();
    Tasks().RemoveTask(stale);
    RunFor(1);
    EXPECT_EQ(ran, "!a");
}

TEST_F(TaskManagerTest, AFlushFromAnyPassEndsIt) {
    const std::function<void(Callback<>)> passes[] = {
        [](Callback<> action) { Tasks().UpdateRegister(action); },
        [](Callback<> action) { Tasks().StartDelayTask(action, 0); },
        [](Callback<> action) { Tasks().DoNextFrame(action); },
        [](Callback<> action) { Tasks().LatedUpdateRegister(action); },
    };
    for (const auto& add : passes) {
        // The flush has to stop the pass it was called from, so x does not run even though it is
        // next in the same list. Further frames show that nothing was left behind.
        add(Note('f', [] { Tasks().FlushAllTasks(); }));
        add(Note('x'));
        RunFrames(3);
    }
    EXPECT_EQ(ran, "ffff");
}

TEST_F(TaskManagerTest, FrameListsHoldAnActionOnceAndMayChangeWhileTheyRun) {
    const Callback<> second = Note('b');
    Callback<> first;
    // Captured by reference, since the callback has to name itself and is not assigned until this
    // statement ends.
    first = Note('a', [&] {
        Tasks().UpdateDeregister(first);
        Tasks().UpdateDeregister(second);
        Tasks().UpdateRegister(Note('d'));
    });
    const Callback<> third = Note('c');
    for (const auto& action : {first, second, third, third}) Tasks().UpdateRegister(action);
    RunFrames(2);
    // In the first frame a removes b before its turn and c runs once although it was added twice.
    // The new d waits for the second frame, which gives "ac" and then "cd".
    EXPECT_EQ(ran, "accd");

    Tasks().RemoveAllTasks();
    RunFrames();
    EXPECT_EQ(ran, "accdcd") << "only a flush empties the frame lists";
}

TEST_F(TaskManagerTest, ALateActionAddedDuringThePassRunsInItButNoneRunsTwice) {
    const Callback<> newcomer = Note('b');
    Callback<> restless;
    // Taking itself out and in again must not earn it a second run in this pass, but the newcomer
    // still gets its turn. The ordinary frame list would make it wait for the next frame.
    restless = Note('a', [&] {
        Tasks().LateUpdateDeregister(restless);
        Tasks().LatedUpdateRegister(restless);
        Tasks().LatedUpdateRegister(newcomer);
    });
    Tasks().LatedUpdateRegister(restless);
    RunFrames();
    EXPECT_EQ(ran, "ab");
}

TEST_F(TaskManagerTest, TheQueueTakesWorkFromTimersAtOnceAndDiscardsItsOwn) {
    // Timed tasks run before the queue, so n still runs in the same frame. What n adds while the
    // queue itself is running is dropped, so x does not appear in later frames either.
    Tasks().StartDelayTask(Note('t', [&] { Tasks().DoNextFrame(Note('n', [&] { Tasks().DoNextFrame(Note('x')); })); }),
                           -1);
    RunFrames();
    EXPECT_EQ(ran, "tn");
    RunFrames(2);
    EXPECT_EQ(ran, "tn");
}

TEST_F(TaskManagerTest, AOneShotThatThrowsIsLoggedAndDropped) {
    ExpectError("broken");
    Tasks().StartDelayTask(Note('a', [] { throw std::runtime_error("broken"); }), 0);
    Tasks().StartDelayTask(Note('b'), 0);
    // The failing task is not tried again, and the one behind it still gets its turn.
    RunFrames(5);
    EXPECT_EQ(ran, "ab");
}

TEST_F(TaskManagerTest, AsyncWorkLeavesTheMainThreadAndItsCallbackReturnsToIt) {
    std::thread::id worker, caller;
    Tasks().StartAsyncTask([&] { worker = std::this_thread::get_id(); },
                           Note('d', [&] { caller = std::this_thread::get_id(); }));
    // Frames have to go on until the callback arrives, as it is run on the main thread. The
    // worker's id is read after that.
    ASSERT_TRUE(RunUntil([&] { return ran == "d"; }));
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(caller, std::this_thread::get_id());
}

}  // namespace
}  // namespace yumbo
