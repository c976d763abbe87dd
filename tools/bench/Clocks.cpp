#include "bench/Clocks.h"

#include <ctime>
#include <fstream>

#include <sys/resource.h>

namespace yumbo::bench {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// How often the calling thread has given up its core to wait.
long Waits() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// Zero where the kernel does not keep count.
double TimeInLine() {
    double running = 0;
    double waiting = 0;
    std::ifstream("/proc/thread-self/schedstat") >> running >> waiting;
    return waiting / 1e6;
}

// The wall clock, stopped while the calling thread stands in line for a core. So it counts waiting for the disk or for
// a lock, as a player would, but not what other programs take.
double WallTimeOutOfLine() {
    // The two readings belong together only if the thread kept its core between them.
    while (true) {
        const double inLine = TimeInLine();
        const double now = WallTime();
        if (TimeInLine() == inLine) return now - inLine;
    }
}

}  // namespace

double WallTime() { return Read(CLOCK_MONOTONIC); }
double ProcessTime() { return Read(CLOCK_PROCESS_CPUTIME_ID); }
double ThreadTime() { return Read(CLOCK_THREAD_CPUTIME_ID); }

Stopwatch::Stopwatch() : _wall(WallTimeOutOfLine()), _processor(ThreadTime()), _waits(Waits()) {}

double Stopwatch::Milliseconds() const {
    return Waits() != _waits ? WallTimeOutOfLine() - _wall : ThreadTime() - _processor;
}

}  // namespace yumbo::bench
