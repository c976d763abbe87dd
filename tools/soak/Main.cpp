/*
 * Sets up a command line with the subcommands play, kills and life, and runs the one that was
 * given. The options are bound to variables in main, and the lambda passed to RunProgram reads
 * them when it is called. Play and Kill print their summary first and then throw if there was a
 * fault, so the counts are seen either way.
 */
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/host/CommandLine.h"
#include "soak/Kills.h"
#include "soak/RandomPlay.h"

namespace {

using namespace yumbo;
using namespace yumbo::soak;

// Flushed after each line, so that nothing printed is lost in a buffer if the process dies right
// after.
void Print(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

// Takes its options by value because the seed goes up with each run: seed 5 with 3 runs plays 5, 6
// and 7. A fault ends its own run but not the loop.
void Play(PlayOptions options, int runs) {
    int actions = 0;
    int faults = 0;
    std::set<std::string> screens;
    for (int run = 0; run < runs; ++run, ++options.seed) {
        // First, so that it is there after a crash.
        Print(fmt::format("soak play --seed {} --actions {}", options.seed, options.actions));
        PlayReport report = PlayAtRandom(options);
        Print(report.fault.empty() ? "  ok" : fmt::format("  FAULT at action {}: {}", report.actions, report.fault));
        actions += report.actions;
        faults += !report.fault.empty();
        screens.merge(report.screens);
    }
    Print(fmt::format("{} actions in {} runs opened {} screens: {}", actions, runs, screens.size(),
                      fmt::join(screens, " ")));
    if (faults > 0) throw std::runtime_error(fmt::format("{} runs ended in a fault; replay one with --trace", faults));
}

void Kill(const KillOptions& options) {
    const KillReport report = KillAtRandom(options);
    Print(fmt::format("{} kills, {} in mid-write; {} checks; {} purchases, {} of them offers; {} prizes", report.kills,
                      report.killsInMidWrite, report.checks, report.purchases, report.offers, report.prizes));
    if (!report.fault.empty()) throw std::runtime_error(report.fault);
}

// Lives on a copy, so the files in --data stay as they were and the same life can be repeated. The
// savings start afresh in this process's own memory, as nothing is forked here.
void Live(VictimOptions options) {
    const TemporaryFolder copy;
    std::filesystem::copy(options.data, copy.Path(), std::filesystem::copy_options::recursive);
    options.data = copy.Path();
    Savings savings;
    LiveAsVictim(options, savings);
    Print("The life ended well");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options("Tries to break Yumbo. See docs/testing.md.", "soak");
    // Exactly one, so below, what is neither life nor play must be kills.
    options.require_subcommand(1);

    PlayOptions play;
    int runs = 1;
    bool trace = false;
    CLI::App& playing = *options.add_subcommand("play", "Random actions, from all kinds of players and networks");
    playing.add_option("--seed", play.seed, "Of the first run")->capture_default_str();
    playing.add_option("--runs", runs, "Each takes the next seed")->capture_default_str();
    playing.add_option("--actions", play.actions, "In each run")->capture_default_str();
    playing.add_flag("--trace", trace, "Print every action, and the whole log");
    playing.add_option("--shot", play.picture, "Write the last frame as a PNG")->type_name("FILE");

    KillOptions kills;
    std::string disk = "Sound";
    CLI::App& killing = *options.add_subcommand("kills", "Kills at random moments, and checks what was saved");
    killing.add_option("--seed", kills.seed)->capture_default_str();
    killing.add_option("--kills", kills.kills)->capture_default_str();
    killing.add_option("--disk", disk)->check(CLI::IsMember({"Sound", "Full", "ReadOnly"}))->capture_default_str();

    // The same number as kRoundsPerLife in Kills.cpp, whose printed replay command does not
    // mention rounds.
    VictimOptions life{.rounds = 4};
    std::string lifeDisk = "Sound";
    CLI::App& living =
        *options.add_subcommand("life", "One life of the kill runs, on a copy of its files, and no kill");
    living.add_option("--data", life.data, "The files that a failed run kept")->required();
    living.add_option("--seed", life.seed)->capture_default_str();
    living.add_option("--disk", lifeDisk)->check(CLI::IsMember({"Sound", "Full", "ReadOnly"}))->capture_default_str();
    living.add_option("--rounds", life.rounds)->capture_default_str();

    return RunProgram(options, argc, argv, [&] {
        // A subcommand converts to true if it was given on the command line.
        Log::SetPrintLevel(trace || living ? LogLevel::Info : LogLevel::Error);
        if (trace) play.trace = Print;
        // IsMember has let through only the listed names, so each of those must also be a name in
        // Disk.
        kills.disk = ParseEnum<Disk>(disk).value();
        life.disk = ParseEnum<Disk>(lifeDisk).value();
        if (living) return Live(life);
        playing ? Play(play, runs) : Kill(kills);
    });
}
