// A contact sheet of an episode: every level as the game shows it at the start, a wave of five to a row.
#pragma once

#include <filesystem>

namespace yumbo::levels {

void WriteBoardSheet(int episode, const std::filesystem::path& levelFolder, const std::filesystem::path& png);

}  // namespace yumbo::levels
