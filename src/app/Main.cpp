#include <chrono>
#include <cstdio>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "app/Game.h"
#include "app/SecondCopy.h"
#include "app/ServerChoice.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/core/World.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Window.h"
#include "engine/ui/Inspect.h"

namespace yumbo {
namespace {

// Start-up takes a handful of frames, which need not wait for the display. The start-up picture is for a slow start: in
// a quick one it would only flash by.
void StartOutOfSight(World& world) {
    using namespace std::chrono_literals;
    using Clock = std::chrono::steady_clock;
    const auto limit = Clock::now() + 500ms;
    for (auto last = Clock::now(); !HasGameStarted() && last < limit;) {
        Workers::WaitUntilIdle(10ms);
        const auto now = Clock::now();
        world.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    }
}

}  // namespace
}  // namespace yumbo

int main(int argc, char** argv) {
    using namespace yumbo;

    Environment environment{.dataFolder = DataFolder::Default(), .seed = std::random_device()(), .hasAudio = true};
    std::string server;
    std::string size;
    bool verbose = false;

    CLI::App options("Yumbo, a tile-blast puzzle game.", "yumbo");
    options.set_version_flag("--version", std::string("Yumbo ") + Device::kAppVersion);
    options.add_option("--data", environment.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->capture_default_str();
    options.add_option("--server", server, "A game server's address, or none; by default a built-in one")
        ->type_name("URL");
    options.add_option("--size", size, "The window's size")->type_name("WxH");
    options.add_option("--device-id", environment.deviceId, "Overrides the id kept in the data folder")
        ->type_name("ID");
    options.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");

    return RunProgram(options, argc, argv, [&] {
        Log::SetPrintLevel(verbose ? LogLevel::Info : LogLevel::Warning);
        std::optional<DataFolder> data;
        try {
            data.emplace(environment.dataFolder);
        } catch (const DataFolder::InUse& inUse) {
            // Started from a desktop menu, the second copy would seem to do nothing. The folder and how to choose
            // another are for whoever reads standard error.
            std::fprintf(stderr, "%s: %s\n", options.get_name().c_str(), inUse.what());
            Window::Tell("Yumbo", AlreadyOpenNotice(environment.dataFolder, FindBesideProgram("assets")));
            return 1;
        }
        Window window({.title = "Yumbo", .icon = "app/icon", .size = size.empty() ? Vec2() : ParseSize(size)});
        window.Describe(environment);
        std::optional<ServerChoice> chosen;  // outlives the world, whose last requests may still be on their way
        World world(environment);
        chosen.emplace(server);
        StartGame();
        StartOutOfSight(world);
        window.Run(world, [isReady = false]() mutable {
            if (isReady || !HasGameStarted() || ui::ReachableWidgets().empty()) return;
            isReady = true;
            Log::Info("{}", kReadyMessage);
        });
        return 0;
    });
}
