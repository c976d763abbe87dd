// The clocks that the bench reads, all in milliseconds from no particular moment.
#pragma once

namespace yumbo::bench {

double WallTime();
// Processor time of all threads, and of the calling one.
double ProcessTime();
double ThreadTime();
// The wall clock, stopped while the main thread stands in line for a core. So it counts waiting for the disk or for a
// lock, as a player would, but not what other programs take.
double MainThreadWallTime();

}  // namespace yumbo::bench
