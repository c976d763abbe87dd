/*
 * Reads the options of a run, builds one Driver from them, and answers standard input line by line
 * until the input ends or the game asks to quit. Size, language and time come in as strings and
 * are converted inside the callback given to RunProgram, before the driver is made.
 */
#include <iostream>

#include "drive/Protocol.h"
#include "engine/host/CommandLine.h"

int main(int argc, char** argv) {
    using namespace yumbo;

    DriveOptions drive;
    std::string size = "540x960";
    std::string language;
    // Starts from the options' own default, so that the help shows it and a run without the flag
    // parses back the same time.
    std::string time = drive.time.ToIso();

    CLI::App options("Yumbo on a virtual clock, steered through standard input. See docs/driver.md.", "drive");
    options.add_option("--data", drive.data, "The data folder; by default a temporary one")->type_name("DIR");
    options.add_option("--seed", drive.seed, "The same seed gives the same run")->type_name("N");
    options.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    options.add_option("--language", language, "English, German, Frsi, ...")->type_name("NAME");
    options.add_option("--time", time, "When the run begins")->type_name("UTC")->capture_default_str();
    options.add_option("--level", drive.level, "Where a new data folder begins")
        ->type_name("N")
        ->check(CLI::Range(1, 8191));
    options.add_option("--server", drive.server, "A server's address, or none; by default the embedded one")
        ->type_name("URL");
    options.add_flag("--own-server", drive.isOwnServer,
                     "The --server is the game's own, which the clock waits for as for the embedded one");

    return RunProgram(options, argc, argv, [&] {
        drive.size = ParseSize(size);
        drive.language = ParseEnum<LanguageType>(language);
        // An empty name is let through and means that no language was asked for; only a name that
        // was given and is not known is refused.
        if (!language.empty() && !drive.language) throw CLI::ValidationError("--language", "unknown language");
        const auto start = DateTime::Parse(time);
        if (!start) throw CLI::ValidationError("--time", "expected something like 2027-01-04T12:00:00Z");
        drive.time = *start;

        Driver driver(drive);
        // The quit check comes before getline, so that after a quit the loop does not wait for
        // another line.
        for (std::string line; !World::Current().IsQuitRequested() && std::getline(std::cin, line);) {
            // endl flushes, so a program at the other end of a pipe gets each answer before it
            // sends the next line.
            std::cout << Answer(driver, line) << std::endl;
        }
    });
}
