// One seeded run of random play through the whole game, which ends at its first fault: an error in the log, a secret in
// the log, nothing to tap, or a place with no way out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace yumbo::soak {

struct PlayOptions {
    uint64_t seed = 1;
    int actions = 1000;
    // Hears each action before it is performed, so that the last line is the one that crashed.
    std::function<void(const std::string&)> trace;
    // Where to write a picture of the last frame.
    std::filesystem::path picture;
};

struct PlayReport {
    int actions = 0;
    std::set<std::string> screens;  // all that were open at some time
    // Empty if there was none; else what went wrong, and the last actions before it.
    std::string fault;
};

PlayReport PlayAtRandom(const PlayOptions& options);

}  // namespace yumbo::soak
