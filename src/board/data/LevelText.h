// The text in which levels are written, described in docs/levels.md.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "board/data/LevelData.h"

namespace yumbo {

// Its message reads "file:line: reason".
class LevelTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a level and checks that it can be played (ValidateLevel). Throws LevelTextError.
LevelData ParseLevel(std::string_view text, std::string_view fileName = "level");

// The text of a valid level; reading it back gives a level that plays the same.
std::string WriteLevel(const LevelData& level);

}  // namespace yumbo
