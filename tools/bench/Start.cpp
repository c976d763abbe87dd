/*
 * Times how long the game takes to report that it is ready, in a new data folder and in one
 * already played, against a bare SDL window. Each sample starts a process and waits for its log
 * line; medians over the rounds give the figures.
 */
#include <fmt/core.h>

#include "app/Game.h"
#include "bench/Clocks.h"
#include "bench/Measurements.h"
#include "bench/Process.h"
#include "bench/Scenes.h"

namespace yumbo::bench {
namespace {

constexpr int kRounds = 5;

double TimeToLine(std::vector<std::string> command, std::string_view line) {
    const double start = WallTime();
    Process process(std::move(command), Process::Stream::Log);
    process.WaitForLine(line);
    return WallTime() - start;
}

double TimeGame(const TemporaryFolder& data) {
    const std::string size = fmt::format("{}x{}", kWindowSize.x, kWindowSize.y);
    return TimeToLine({"yumbo", "--verbose", "--size", size, "--data", data.Path()}, kReadyMessage);
}

}  // namespace

Figures MeasureStart() {
    const TemporaryFolder played;
    // The temporary driver is destroyed at the end of this statement, which quits the game before
    // the timed processes open the folder.
    Driver({.data = played.Path(), .time = DateTime::SystemUtcNow(), .level = kPlayerLevel}).ReachHome();

    std::vector<double> bare;
    std::vector<double> first;
    std::vector<double> later;
    for (int round = 0; round < kRounds; ++round) {
        // Taking one sample of each kind per round spreads a slow spell of the machine over all
        // three.
        first.push_back(TimeGame(TemporaryFolder()));
        bare.push_back(TimeToLine({kBareWindow}, kBareReadyMessage));
        later.push_back(TimeGame(played));
    }
    // The slower start counts: medians of 900 and 600 against a bare 300 give 3.
    return {{"start_ratio", std::max(Median(first), Median(later)) / Median(bare)},
            {"start_ms", Median(later)},
            {"first_start_ms", Median(first)},
            {"bare_start_ms", Median(bare)}};
}

}  // namespace yumbo::bench
