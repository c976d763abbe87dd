// Measures the game and prints the figures. To add a measurement, write a function that appends to the report and
// list it below.
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "bench/MovingSprites.h"

int main(int argc, char** argv) try {
    using namespace yumbo::bench;

    bool json = false;
    CLI::App app("Measures Yumbo's speed.");
    app.add_flag("--json", json, "Print one JSON object in place of the table");
    CLI11_PARSE(app, argc, argv);

    // Needs no display, and no compositor paces it. Set the variable to measure another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);

    Report report;
    for (const auto measure : {MeasureMovingSprites}) measure(report);
    std::cout << (json ? AsJson(report) : AsTable(report));
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
