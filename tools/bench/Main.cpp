// Measures the game and prints the figures. Each part runs in a process of its own, so that none inherits another's
// memory or warm caches.
#include <iostream>
#include <list>

#include "bench/Measurements.h"
#include "bench/Process.h"
#include "engine/core/Log.h"
#include "engine/host/CommandLine.h"

namespace yumbo::bench {
namespace {

struct Part {
    std::string name;
    Figures (*measure)();
    // Such a part goes on beside the ones after it.
    bool keepsToOneCore = false;
};

std::vector<Part> Parts() {
    return {{"start", MeasureStart},         {"sprites", MeasureMovingSprites}, {"board", MeasureFullBoard},
            {"busy", MeasureBusyScenes},     {"memory", MeasureMemory},         {"long", MeasureLongRun, true},
            {"levels", MeasureLevels, true}, {"screens", MeasureScreens},       {"server", MeasureServer}};
}

Figures MeasureAll() {
    Figures figures;
    std::list<Process> running;
    for (const Part& part : Parts()) {
        running.emplace_front(std::vector<std::string>{"bench", "--json", "--only", part.name},
                              Process::Stream::Output);
        if (part.keepsToOneCore) continue;
        for (; !running.empty(); running.pop_front()) figures.merge(FromJson(running.front().WaitForLine("{")));
    }
    figures["worst_frame_ms"] = std::max(figures.at("worst_screen_ms"), figures.at("worst_level_ms"));
    return figures;
}

}  // namespace
}  // namespace yumbo::bench

int main(int argc, char** argv) {
    using namespace yumbo;
    using namespace yumbo::bench;

    std::map<std::string, Figures (*)()> measures;
    for (const Part& part : Parts()) measures[part.name] = part.measure;

    bool json = false;
    std::string only;
    CLI::App options("Measures Yumbo's speed.", "bench");
    options.add_flag("--json", json, "Print one JSON object in place of the table");
    options.add_option("--only", only, "Run one part, in this process, as for a profiler")
        ->check(CLI::IsMember(measures));

    return RunProgram(options, argc, argv, [&] {
        // These need no display or sound card, and no compositor paces them. Set the variables to measure others.
        setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);
        setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
        Log::SetPrintLevel(LogLevel::Error);

        const Figures figures = only.empty() ? MeasureAll() : measures.at(only)();
        std::cout << (json ? AsJson(figures) : AsTable(figures));
    });
}
