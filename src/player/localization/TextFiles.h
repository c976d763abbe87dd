// Reads the source of the text table: <folder>/<feature>/<Language>.txt, named after the members of LanguageType.
//
//     # A comment
//     LevelNumber = Level {0}
//     TwoLines = First\nSecond
//
// Space round the key and the text does not count. A key belongs to one feature.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "player/localization/LocalizeDataCollection.h"

namespace yumbo {

struct TextFiles {
    std::vector<Term> terms;
    // One for each file or line that was skipped, with its place.
    std::vector<std::string> problems;
};

TextFiles ReadTextFiles(const std::filesystem::path& folder);

}  // namespace yumbo
