// Turns the SVG drawings into atlases for the game, or into a contact sheet for people. See docs/art.md.
#include <algorithm>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Bake.h"
#include "ContactSheet.h"

// The handler covers the whole body, so a failure in any step ends as one line on the error stream
// and exit code 1.
int main(int argc, char** argv) try {
    using namespace yumbo::art;

    std::string source = "assets/art";
    std::string output;
    std::string cache;
    std::string sheet;
    std::vector<std::string> prefixes;

    CLI::App app("Bakes the game's SVG drawings.");
    app.add_option("--art", source, "The folder of drawings")->capture_default_str();
    app.add_option("--cache", cache, "A folder of baked atlases shared between builds");
    app.add_option("prefix", prefixes, "Take only the sprites whose names start like this");
    // Exactly one of the two options must be given, which lets the code below tell the jobs apart
    // by whether `sheet` is empty.
    auto* job = app.add_option_group("Job")->require_option(1);
    job->add_option("--out", output, "Bake atlases into this folder");
    job->add_option("--sheet", sheet, "Write a contact sheet to this PNG file");
    CLI11_PARSE(app, argc, argv);

    std::vector<Drawing> drawings = ReadDrawings(source);
    // With prefixes, a sprite stays if it matches at least one: "ui/b" keeps "ui/button". Without
    // prefixes everything stays.
    if (!prefixes.empty()) {
        std::erase_if(drawings, [&](const Drawing& drawing) {
            return std::ranges::none_of(prefixes, [&](const auto& prefix) { return drawing.name.starts_with(prefix); });
        });
    }
    // Also guards WriteContactSheet, which divides by the number of drawings.
    if (drawings.empty()) throw std::runtime_error("no such drawings");

    if (sheet.empty()) {
        Bake(drawings, output, cache);
    } else {
        WriteContactSheet(drawings, sheet);
    }
} catch (const std::exception& error) {
    std::cerr << "bake_art: error: " << error.what() << '\n';
    return 1;
}
