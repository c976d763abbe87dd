// The game that gets killed: a child process which checks that it has all that was saved before, and then wins levels
// and buys coins. It never spends, so its level and its coins may only grow.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>

#include "engine/core/Record.h"

namespace yumbo::soak {

// What befalls the disk once the game has started and checked its saves. A full one is full from the start as often.
enum class Disk { Sound, Full, ReadOnly };
NAMED_ENUM(Disk, Sound, Full, ReadOnly)

// What a player may count on having. It lies in memory that the processes share, and so outlives each victim.
struct Savings {
    struct Amounts {
        int16_t level;
        int16_t orders;  // payments in the store's ledger, all of which `coins` includes
        uint32_t coins;
    };

    std::atomic<Amounts> certain{};
    std::atomic<int> checks = 0;
};

struct VictimOptions {
    std::filesystem::path data;
    uint64_t seed = 1;
    Disk disk = Disk::Sound;
    int rounds = 0;  // each is a won level or a purchase
};

// Throws if something is missing or was granted twice, or if the game cannot be played. It leaves the process unfit
// for anything else.
void LiveAsVictim(const VictimOptions& options, Savings& savings);

}  // namespace yumbo::soak
