/*
 * Runs blocking jobs on a growing pool of threads and brings their outcomes back to the thread
 * that runs the world's phases. Submit numbers a job and keeps its continuation; a worker runs the
 * job and files the outcome in the shared hub, and the next Begin phase calls the continuation,
 * then the posted mail. Jobs given to InTurn share a runner on the pool and go one after another.
 * Wait watches the outstanding work, so that a caller can block until it has ended or used up its
 * time.
 */
#include "engine/core/Workers.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Local.h"
#include "engine/core/Log.h"

namespace yumbo {

using SteadyClock = std::chrono::steady_clock;

// What the threads share.
struct detail::WorkerHub {
    struct Job {
        uint64_t id;
        std::function<void()> run;
    };

    // Guards the queues, maps and counters here. BeginWork and EndWork expect the caller to hold
    // it.
    std::mutex mutex;
    std::condition_variable jobQueued;
    std::condition_variable workEnded;
    std::deque<Job> jobs;
    std::map<uint64_t, std::exception_ptr> finished;  // by id, so that results arrive in a repeatable order
    struct Work {
        SteadyClock::time_point since;
        std::string what;
        Workers::Awaits awaits = Workers::Awaits::ThisProcess;
        bool isReported = false;
    };

    std::map<uint64_t, Work> outstanding;
    std::vector<std::function<void()>> mail;
    uint64_t lastId = 0;
    size_t idleThreads = 0;
    std::atomic<bool> stopping = false;

    std::deque<std::function<void()>> turns;
    bool isTurnScheduled = false;
    // Held by whoever runs turns, so that they run one at a time and in order.
    std::mutex turnTaker;

    uint64_t BeginWork(std::string what = "A job on a worker", Workers::Awaits awaits = Workers::Awaits::ThisProcess) {
        outstanding[++lastId] = {SteadyClock::now(), std::move(what), awaits};
        return lastId;
    }
    void EndWork(uint64_t id) {
        outstanding.erase(id);
        workEnded.notify_all();
    }
};

namespace {

// Jobs mostly block on the network, so the pool grows well past the number of cores.
constexpr size_t kMaxThreads = 24;

thread_local detail::WorkerHub* hubOfThisThread = nullptr;
thread_local uint64_t jobOfThisThread = 0;

void Work(detail::WorkerHub& hub) {
    hubOfThisThread = &hub;
    std::unique_lock lock(hub.mutex);
    while (true) {
        ++hub.idleThreads;
        hub.jobQueued.wait(lock, [&] { return hub.stopping || !hub.jobs.empty(); });
        --hub.idleThreads;
        // The queue is empty here only when stopping, so jobs that were already queued still run
        // before the threads end.
        if (hub.jobs.empty()) return;
        auto job = std::move(hub.jobs.front());
        hub.jobs.pop_front();
        lock.unlock();
        std::exception_ptr error;
        jobOfThisThread = job.id;
        try {
            job.run();
        } catch (...) {
            error = std::current_exception();
        }
        // Frees the captures before the job counts as ended, and without the lock, which a
        // captured busy mark would take as it goes.
        job.run = nullptr;
        jobOfThisThread = 0;
        lock.lock();
        hub.finished.emplace(job.id, std::move(error));
        hub.EndWork(job.id);
    }
}

void RunTurns(detail::WorkerHub& hub) {
    // A turn must not call FinishTurns: one thread cannot take this mutex twice.
    const std::scoped_lock taking(hub.turnTaker);
    while (true) {
        std::unique_lock lock(hub.mutex);
        if (hub.turns.empty()) {
            // Cleared under the same lock that found the queue empty, so a job added later
            // schedules a new runner and is not left behind.
            hub.isTurnScheduled = false;
            return;
        }
        const std::function<void()> job = std::move(hub.turns.front());
        hub.turns.pop_front();
        lock.unlock();
        Guarded(job);
    }
}

class WorkerPool : public System {
public:
    const std::shared_ptr<detail::WorkerHub> hub = std::make_shared<detail::WorkerHub>();

    ~WorkerPool() override { Join(); }

    void Submit(std::function<void()> job, std::function<void(std::exception_ptr)> then) {
        const std::scoped_lock lock(hub->mutex);
        const uint64_t id = hub->BeginWork();
        _continuations.emplace(id, std::move(then));
        hub->jobs.push_back({id, std::move(job)});
        // A thread that was notified but has not woken yet still counts as idle, hence the
        // comparison with the queue's length: with two idle threads, the third queued job starts
        // another thread. At the maximum, jobs wait in the queue.
        if (hub->jobs.size() > hub->idleThreads && _threads.size() < kMaxThreads) {
            _threads.emplace_back(Work, std::ref(*hub));
        }
        hub->jobQueued.notify_one();
    }

    void Run(Phase phase) override {
        if (phase != Phase::Begin) return;
        std::unique_lock lock(hub->mutex);
        // Taken out under the lock and run without it, so that the callbacks may submit and post.
        // What they post waits for the next Begin.
        const auto finished = std::exchange(hub->finished, {});
        const auto mail = std::exchange(hub->mail, {});
        lock.unlock();
        // Extracting first lets a continuation submit a job, which changes the map. The map is
        // used here without the lock, so Submit must be called on this same thread.
        for (const auto& [id, error] : finished) _continuations.extract(id).mapped()(error);
        for (const auto& action : mail) Guarded(action);
    }

    void OnShutDown() override { Join(); }

private:
    void Join() {
        std::unique_lock lock(hub->mutex);
        hub->stopping = true;
        // Kept until the lock is released, because destroying an action may release a busy mark,
        // which locks the mutex.
        const auto undelivered = std::exchange(hub->mail, {});
        hub->jobQueued.notify_all();
        lock.unlock();
        // Clearing joins the threads, which need the mutex to finish. A second Join finds none
        // left.
        _threads.clear();
    }

    std::map<uint64_t, std::function<void(std::exception_ptr)>> _continuations;
    std::vector<std::jthread> _threads;
};

}  // namespace

void detail::Submit(std::function<void()> job, std::function<void(std::exception_ptr)> then) {
    Local<WorkerPool>().Submit(std::move(job), std::move(then));
}

Mailbox::Mailbox() : _hub(Local<WorkerPool>().hub) {}

void Mailbox::Post(std::function<void()> action) const {
    const std::scoped_lock lock(_hub->mutex);
    // The mailbox shares the hub, so it may outlive the pool; what is posted after shutdown is
    // dropped.
    if (!_hub->stopping) _hub->mail.push_back(std::move(action));
}

Workers::Busy Workers::MarkBusy(const Mailbox& mailbox, std::string what, Awaits awaits) {
    const auto& hub = mailbox._hub;
    const std::scoped_lock lock(hub->mutex);
    // The deleter shares the hub too, so a mark may go after the pool. Whoever releases the last
    // copy must not hold the hub's mutex.
    return {hub.get(), [hub, id = hub->BeginWork(std::move(what), awaits)](void*) {
                const std::scoped_lock lock(hub->mutex);
                hub->EndWork(id);
            }};
}

void Workers::InTurn(std::function<void()> job) {
    WorkerPool& pool = Local<WorkerPool>();
    const auto hub = pool.hub;
    std::unique_lock lock(hub->mutex);
    // Once the pool is stopping, the caller runs the earlier turns and then its own, which keeps
    // the order.
    if (hub->stopping) {
        lock.unlock();
        RunTurns(*hub);
        Guarded(job);
        return;
    }
    hub->turns.push_back(std::move(job));
    // The first job of a burst submits the runner and the others just queue. Submit takes the same
    // mutex, so it is called after unlocking.
    const bool isScheduled = std::exchange(hub->isTurnScheduled, true);
    lock.unlock();
    if (!isScheduled) pool.Submit([hub] { RunTurns(*hub); }, [](std::exception_ptr) {});
}

// Blocks while another thread is in the middle of a turn, then runs whatever is left on the
// calling thread.
void Workers::FinishTurns() { RunTurns(hubOfThisThread ? *hubOfThisThread : *Local<WorkerPool>().hub); }

bool Workers::Stopping() { return hubOfThisThread && hubOfThisThread->stopping; }

void Workers::AwaitFromHere(std::string what, Awaits awaits) {
    if (!hubOfThisThread) return;
    const std::scoped_lock lock(hubOfThisThread->mutex);
    // Ids start at 1, so the 0 of a thread without a job finds nothing.
    const auto work = hubOfThisThread->outstanding.find(jobOfThisThread);
    if (work == hubOfThisThread->outstanding.end()) return;
    // A job that waited in the queue on a busy machine has not yet begun to try the peer's patience.
    work->second = {SteadyClock::now(), std::move(what), awaits};
}

namespace {

std::vector<std::string> Wait(std::chrono::milliseconds patience, std::chrono::milliseconds limit, bool isReporting) {
    using Awaits = Workers::Awaits;
    detail::WorkerHub& hub = *Local<WorkerPool>().hub;
    std::vector<std::string> overdue;
    std::unique_lock lock(hub.mutex);
    while (true) {
        const auto now = SteadyClock::now();
        auto next = SteadyClock::time_point::max();
        for (auto& [id, work] : hub.outstanding) {
            if (work.isReported) continue;
            // With a patience of 2 s, work on an outside peer that began 1.5 s ago holds the
            // caller for 0.5 s more and is then passed over silently. Work of this process gets
            // the limit instead; a reporting wait names it once, and later waits ignore it.
            const auto end = work.since + (work.awaits == Awaits::OutsidePeer ? patience : limit);
            if (now < end) {
                next = std::min(next, end);
            } else if (isReporting && work.awaits == Awaits::ThisProcess) {
                work.isReported = true;
                overdue.push_back(work.what);
            }
        }
        // Still at the maximum when nothing is left that has time remaining.
        if (next == SteadyClock::time_point::max()) return overdue;
        hub.workEnded.wait_until(lock, next);
    }
}

}  // namespace

// Both kinds of work get the same time and nothing is marked, so a later reporting wait can still
// name what hangs.
void Workers::WaitUntilIdle(std::chrono::milliseconds patience) { Wait(patience, patience, false); }

std::vector<std::string> Workers::WaitUntilIdle(std::chrono::milliseconds patience, std::chrono::milliseconds limit) {
    return Wait(patience, limit, true);
}

}  // namespace yumbo
