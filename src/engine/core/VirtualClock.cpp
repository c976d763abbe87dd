#include "engine/core/VirtualClock.h"

#include "engine/core/Log.h"
#include "engine/core/Workers.h"

namespace yumbo {
namespace {

// For a peer outside the process, which a test makes silent on purpose: it costs this much once per request.
constexpr std::chrono::milliseconds kPatience(2000);
// Work of this process ends however slowly a loaded machine runs it, and the clock waits for it. Only a fault keeps it
// this long, and time then moves on with an error in the log.
constexpr std::chrono::minutes kHangLimit(5);

std::atomic<int> livingClocks = 0;

std::shared_ptr<void> CountLiving() {
    ++livingClocks;
    return {nullptr, [](void*) { --livingClocks; }};
}

}  // namespace

VirtualClock::VirtualClock(DateTime start)
    : _ticks(std::make_shared<std::atomic<int64_t>>(start.ticks)), _living(CountLiving()) {}

std::optional<std::chrono::milliseconds> VirtualClock::HangLimit() {
    if (livingClocks == 0) return std::nullopt;
    return kHangLimit;
}

std::function<DateTime()> VirtualClock::Reader() const {
    return [ticks = _ticks] { return DateTime{*ticks}; };
}

void VirtualClock::WaitForWorkers() {
    for (const std::string& what : Workers::WaitUntilIdle(kPatience, kHangLimit)) {
        Log::Error("{} has not ended after {} minutes, and the virtual clock goes on without it", what,
                   kHangLimit.count());
    }
}

void VirtualClock::Step(World& world) {
    WaitForWorkers();
    *_ticks += std::llround(kFrame * TimeSpan::kTicksPerSecond);
    if (!world.IsPaused()) world.Step(kFrame);
}

}  // namespace yumbo
