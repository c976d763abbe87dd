// How long a test waits in real time for what must come, an answer or a message, before it calls the wait a hang. The
// wait ends as soon as it comes, so the guard costs nothing when all is well: it lies far beyond what the busiest
// machine takes, and well within the limit that the suite gives a test, so that a hang still fails with its own words.
#pragma once

#include <chrono>

namespace yumbo {

inline constexpr std::chrono::seconds kHangGuard{120};

}  // namespace yumbo
