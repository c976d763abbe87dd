/*
 * The command line of the level tools, with the commands measure, tune, sheets and journey. main
 * reads the options into one Settings, which is handed to the chosen command. Measuring, tuning
 * and drawing run each level or episode in a child process; Report gathers the levels' results,
 * writes them up and fails if a level is not sound. The journey plays in this process, with a
 * single driver.
 */
#include <set>
#include <thread>

#include <fmt/format.h>

#include "drive/Driver.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/host/CommandLine.h"
#include "levels/BoardSheet.h"
#include "levels/Journey.h"
#include "levels/Processes.h"
#include "levels/Reports.h"
#include "menu/episodes/EpisodeHandler.h"

namespace yumbo::levels {
namespace {

constexpr int kLeagueLevelsOnJourney = 3;
// Far from the seeds of a measurement, so that a level is not judged by the games it was tuned on.
constexpr int kTuningSeeds = 1'000'000;

struct Settings {
    std::string levels = fmt::format("1-{}", kLastLevel);
    std::filesystem::path folder = "assets/levels";
    std::filesystem::path out = "build/levels";
    Series series;
    // hardware_concurrency returns 0 when it cannot tell, and at least one process is needed.
    int processes = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool withoutSheets = false;
    bool keepsMoves = false;
};

void DrawSheets(const Settings& settings) {
    std::set<int> episodes;
    // An episode is drawn once and whole, however few or many of its levels are listed.
    for (int level : ParseLevelList(settings.levels)) episodes.insert(EpisodeHandler::GetMapIdForLevel(level));
    std::filesystem::create_directories(settings.out);
    RunInProcesses(
        "Drawing episodes", std::vector(episodes.begin(), episodes.end()), settings.processes, [&](int episode) {
            WriteBoardSheet(episode, settings.folder, settings.out / fmt::format("episode{:02}.png", episode));
            // The PNG is the job's real output. The empty text still has to be returned, as it
            // shows that the job came to its end.
            return std::string();
        });
}

void Report(const Settings& settings, const std::string& title, const std::function<Measurement(LevelFile)>& study) {
    // Runs in the child, which shares no memory with the parent, so the measurement goes back as
    // JSON text. The level file is read there too.
    const auto job = [&](int level) { return ToJsonText(study({settings.folder, level})); };
    std::vector<Measurement> levels;
    for (const std::string& json : RunInProcesses(title, ParseLevelList(settings.levels), settings.processes, job))
        levels.push_back(FromJsonText<Measurement>(json));

    files::WriteAtomically(settings.out / "table.md", EpisodeTable(levels) + '\n' + LevelTable(levels));
    files::WriteAtomically(settings.out / "curve.svg", DifficultyChart(levels));
    // Drawn from the level files as they are on disk by now, so after tuning the sheets show the
    // tuned levels.
    if (!settings.withoutSheets) DrawSheets(settings);
    fmt::print("{}\n{}Reports are in {}\n", EpisodeTable(levels), Complaints(levels), settings.out.string());
    // Thrown last, so that the reports are there to look at when the command fails.
    if (!std::ranges::all_of(levels, &Measurement::IsSound)) throw std::runtime_error("Some levels need attention");
}

void MeasureLevels(const Settings& settings) {
    Report(settings, "Measuring levels", [&](const LevelFile& file) { return Measure(file, settings.series); });
}

void TuneLevels(const Settings& settings) {
    Report(settings, "Tuning levels", [&](LevelFile file) {
        // With the default 100 games from seed 1, Tune chooses the moves on seeds 1000001 to
        // 1000100 and the stars on 1000101 to 1000140. TuneStars alone uses the seeds as given.
        Measurement result = settings.keepsMoves
                                 ? TuneStars(file, settings.series)
                                 : Tune(file, {settings.series.games, settings.series.firstSeed + kTuningSeeds});
        // Saved in the child, which holds the only changed copy. A study that throws leaves the
        // file as it was; an unsound result is saved all the same.
        file.Save();
        return result;
    });
}

// Of the settings, only the first seed matters here.
void Travel(const Settings& settings) {
    Driver game({.seed = static_cast<uint64_t>(settings.series.firstSeed)});
    Journey journey(game);
    // Goes on to 283, three wins past the campaign's last level.
    for (int level = 1; level <= kLastLevel + kLeagueLevelsOnJourney; ++level) {
        journey.WinLevel();
        fmt::print(stderr, "Won {} levels in {} games\n", level, journey.Games());
    }
    fmt::print("{} games, {} breaks for lives, {} tutorials\n", journey.Games(), journey.Breaks(), journey.Tutorials());
    for (const auto& [screen, count] : journey.ScreensSeen()) fmt::print("{:5} {}\n", count, screen);
    // A logged error does not stop the journey, but makes it fail once the summary is printed.
    if (Log::ErrorCount() > 0) throw std::runtime_error(fmt::format("{} errors were logged", Log::ErrorCount()));
}

}  // namespace
}  // namespace yumbo::levels

int main(int argc, char** argv) {
    using namespace yumbo;
    using namespace yumbo::levels;

    Settings settings;
    CLI::App options("The level designer's tool. Run it in the project's folder. See docs/campaign.md.", "levels");
    // These defaults come first because the options and subcommands added later take them over.
    // Fallthrough lets an option follow the command's name, as in "tune --only 9-40".
    options.option_defaults()->always_capture_default();
    options.require_subcommand(1)->fallthrough();
    options.add_option("--only", settings.levels, "Levels and ranges, such as 9-40,55")->type_name("LIST");
    options.add_option("--games", settings.series.games, "Games for each level")->check(CLI::Range(2, 100'000));
    options.add_option("--seed", settings.series.firstSeed, "The first game's seed")
        ->check(CLI::Range(0, kTuningSeeds));
    options.add_option("--jobs", settings.processes, "Processes at once")->check(CLI::PositiveNumber);
    options.add_option("--folder", settings.folder, "Where the levels are")->type_name("DIR");
    options.add_option("--out", settings.out, "Where the reports go")->type_name("DIR");
    options.add_flag("--keep-moves", settings.keepsMoves, "Tune only the stars");
    options.add_flag("--no-sheets", settings.withoutSheets, "Leave out the contact sheets");

    const auto command = [&](const char* name, const char* help, void (*run)(const Settings&)) {
        // The callback runs after all arguments are read, so `settings` is complete by then. `run`
        // is copied because it is a parameter, gone when the callback is called.
        options.add_subcommand(name, help)->callback([&settings, run] { run(settings); });
    };
    command("measure", "Have the bot play; write a table, the difficulty curve and contact sheets", MeasureLevels);
    command("tune", "Set the levels' moves and stars from the bot's games, then report likewise", TuneLevels);
    command("sheets", "Write only the contact sheets", DrawSheets);
    command("journey", "Play a new game by taps, through every level into the league", Travel);

    // Must come before the command runs; the child processes then inherit the level.
    Log::SetPrintLevel(LogLevel::Error);
    // Reading the arguments runs the command.
    return RunProgram(options, argc, argv, [] {});
}
