// A claim pays rewards into the profile and marks the event's progress: two files. A note written before either holds
// what both will say, so that a claim cut short by a kill is finished at the next start, once and only once.
//
//     note, profile, progress, no note
//
// A note found at the start pays its rewards unless the profile shows them, and leaves the progress as noted.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "market/api/Reward.h"

namespace yumbo {

struct ClaimNote {
    std::string Id;        // the event run whose progress it marks
    std::string Progress;  // that progress as the claim leaves it, as JSON
    std::vector<Reward> Rewards;
    std::string Description;  // the texts of each grant
    std::string Source;
    // The profile's coins, power-ups, boosts and seconds of unlimited lives, as saved just before the grants. A claim
    // only adds to them, and nothing else does between the note and the next start.
    std::vector<int> HeldBefore;

    // Saves the profile first, so that the amounts noted are those on the disk.
    static ClaimNote Take(std::string id, std::string progress, std::vector<Reward> rewards, std::string description,
                          std::string source);

    bool IsPaid() const;
    // The amounts that a claim adds to, in the order of HeldBefore.
    static std::vector<int> Held();
    static bool HoldsMoreThan(const std::vector<int>& before);
    // Grants each reward through its controller, and saves the profile.
    void Pay() const;
};
RECORD(ClaimNote, Id, Progress, Rewards, Description, Source, HeldBefore)

}  // namespace yumbo
