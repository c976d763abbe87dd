// What the programs' `main` functions share.
#pragma once

#include <cstdio>
#include <exception>
#include <string>
#include <type_traits>

#include <CLI/CLI.hpp>

#include "engine/core/Math.h"

namespace yumbo {

// Reads the arguments and runs `program`, which may return an exit code. Any failure becomes one line on standard error
// and a non-zero exit code.
template <class Program>
int RunProgram(CLI::App& options, int argc, char** argv, Program program) {
    try {
        options.parse(argc, argv);
        if constexpr (std::is_same_v<decltype(program()), int>) {
            return program();
        } else {
            program();
            return 0;
        }
    } catch (const CLI::Success& helpOrVersion) {
        return options.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (try --help)\n", options.get_name().c_str(), error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", options.get_name().c_str(), error.what());
        return 1;
    }
}

// Reads "540x960".
inline Vec2 ParseSize(const std::string& text) {
    constexpr unsigned kLargest = 8192;
    unsigned width = 0;
    unsigned height = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5ux%5u%c", &width, &height, &rest) != 2 || std::min(width, height) == 0 ||
        std::max(width, height) > kLargest) {
        throw CLI::ValidationError("--size", "expected something like 540x960");
    }
    return {width, height};
}

}  // namespace yumbo
