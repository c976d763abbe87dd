// The clocks that the bench reads, all in milliseconds from no particular moment.
#pragma once

namespace yumbo::bench {

double WallTime();
// Processor time of all threads, and of the calling one.
double ProcessTime();
double ThreadTime();
// Times a stretch of the calling thread: its processor time, or, if it waited for anything on the way (the disk, a
// lock, another thread), its wall time less its time in line for a core. On a virtual machine the host now and then
// takes a core away from a thread that is running, for tens of milliseconds, and no clock of the thread shows it; this
// leaves such moments out unless the thread also waited.
class Stopwatch {
public:
    Stopwatch();
    double Milliseconds() const;

private:
    double _wall;
    double _processor;
    long _waits;
};

}  // namespace yumbo::bench
