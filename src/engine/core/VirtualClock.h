// Drives a world without a window, in frames of 1/60 s and as fast as the machine allows. Its time may be read from any
// thread, so that a server in the same process can share it.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/World.h"

namespace yumbo {

class VirtualClock {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit VirtualClock(DateTime start = DateTime::From(2027, 1, 4, 12));

    // For Environment::utcNow. It stays valid after this clock has gone.
    std::function<DateTime()> Reader() const;
    // Moves the date without running frames, as while the game is closed.
    void Skip(TimeSpan span) { *_ticks += span.ticks; }
    // Runs one frame, after waiting for work in flight on other threads: for work of this process until it ends, for a
    // peer outside it for a moment only.
    void Step(World& world);
    // What Step waits for, for a clock of one's own.
    static void WaitForWorkers();
    // While a virtual clock lives in this process: how long it waits for work of this process before it calls that a
    // hang. A limit of real time on such work must be no shorter, or a busy machine would end it before its time.
    static std::optional<std::chrono::milliseconds> HangLimit();

private:
    std::shared_ptr<std::atomic<int64_t>> _ticks;
    std::shared_ptr<void> _living;  // counts the clocks, its copies as one
};

}  // namespace yumbo
