// The game that gets killed: a child process which checks that it has all that was saved before, and then wins levels,
// buys coins and a special offer, claims tournament prizes and takes copies from the server. It never spends, so its
// level and its coins may only grow.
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
        int level = 0;
        int orders = 0;  // payments in the store's ledger, all of which `coins` includes
        uint32_t coins = 0;
        int claims = 0;      // tournaments that the server settled, whose prizes `coins` includes
        int offerOrder = 0;  // the payment that bought the special offer, 0 while none has
    };

    // Written to the slot not in use and then named, so that a kill never leaves half of it.
    Amounts Certain() const { return slots[current.load()]; }
    void SetCertain(const Amounts& amounts) {
        const int next = 1 - current.load();
        slots[next] = amounts;
        current.store(next);
    }

    Amounts slots[2]{};
    std::atomic<int> current = 0;
    std::atomic<int> checks = 0;
    std::atomic<bool> isOfferChosen = false;
    // The order that the purchase of the offer gets, once the store has it in its ledger; 0 for none under way.
    std::atomic<int> offerAttempt = 0;
};

struct VictimOptions {
    std::filesystem::path data;
    uint64_t seed = 1;
    Disk disk = Disk::Sound;
    int rounds = 0;  // each is a won level, a purchase, a claim or a server's copy
};

// Throws if something is missing or was granted twice, or if the game cannot be played. It leaves the process unfit
// for anything else.
void LiveAsVictim(const VictimOptions& options, Savings& savings);

}  // namespace yumbo::soak
