// Kills the real game over and over with SIGKILL, mostly while it writes a file, and sees that each next start has the
// saved level and coins and every paid purchase, granted once. It forks, so the calling process must have no world and
// no threads.
#pragma once

#include <cstdint>
#include <string>

#include "soak/Victim.h"

namespace yumbo::soak {

struct KillOptions {
    uint64_t seed = 1;
    int kills = 10;
    Disk disk = Disk::Sound;
};

struct KillReport {
    int kills = 0;
    int killsInMidWrite = 0;  // that left a temporary file behind
    int checks = 0;           // starts that lived long enough to count their savings
    int purchases = 0;
    int offers = 0;     // special offers bought
    int prizes = 0;     // tournament prizes claimed
    std::string fault;  // empty if there was none
};

KillReport KillAtRandom(const KillOptions& options);

}  // namespace yumbo::soak
