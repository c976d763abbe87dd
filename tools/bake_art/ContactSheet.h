// One picture of many drawings with their names, for whoever is drawing them.
#pragma once

#include <filesystem>
#include <vector>

#include "Drawings.h"

namespace yumbo::art {

void WriteContactSheet(const std::vector<Drawing>& drawings, const std::filesystem::path& path);

}  // namespace yumbo::art
