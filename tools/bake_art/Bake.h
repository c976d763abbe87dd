// Writes the atlases at full and half size, and the index that the game reads:
//
//     atlas FILE-STEM WIDTH HEIGHT
//     sprite "NAME" LEFT TOP WIDTH HEIGHT  BORDER-LEFT -BOTTOM -RIGHT -TOP      (in the atlas above it)
#pragma once

#include <filesystem>
#include <vector>

#include "Drawings.h"

namespace yumbo::art {

// Atlases found in `output` or `cache` are not drawn again. Several builds may share a cache; an empty path means none.
void Bake(const std::vector<Drawing>& drawings, const std::filesystem::path& output,
          const std::filesystem::path& cache);

}  // namespace yumbo::art
