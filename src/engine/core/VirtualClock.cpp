#include "engine/core/VirtualClock.h"

#include "engine/core/Workers.h"

namespace yumbo {
namespace {

// Ample for a loopback request on a busy machine; a silent server costs this much once per request.
constexpr std::chrono::milliseconds kPatience(2000);

}  // namespace

VirtualClock::VirtualClock(DateTime start) : _ticks(std::make_shared<std::atomic<int64_t>>(start.ticks)) {}

std::function<DateTime()> VirtualClock::Reader() const {
    return [ticks = _ticks] { return DateTime{*ticks}; };
}

void VirtualClock::Step(World& world) {
    Workers::WaitUntilIdle(kPatience);
    *_ticks += std::llround(kFrame * TimeSpan::kTicksPerSecond);
    if (!world.IsPaused()) world.Step(kFrame);
}

}  // namespace yumbo
