#include "bench/Clocks.h"

#include <ctime>
#include <fstream>

namespace yumbo::bench {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Zero where the kernel does not keep count.
double TimeInLine() {
    double running = 0;
    double waiting = 0;
    std::ifstream("/proc/self/schedstat") >> running >> waiting;
    return waiting / 1e6;
}

}  // namespace

double WallTime() { return Read(CLOCK_MONOTONIC); }
double ProcessTime() { return Read(CLOCK_PROCESS_CPUTIME_ID); }
double ThreadTime() { return Read(CLOCK_THREAD_CPUTIME_ID); }

double MainThreadWallTime() {
    // The two readings belong together only if the thread kept its core between them.
    while (true) {
        const double inLine = TimeInLine();
        const double now = WallTime();
        if (TimeInLine() == inLine) return now - inLine;
    }
}

}  // namespace yumbo::bench
