// Decides which drawings share a texture, and where each lies in it.
#pragma once

#include <string>
#include <vector>

#include "Drawings.h"

namespace yumbo::art {

// The pixels repeated round each drawing. Margins, places and sizes are all even, so the half-size atlas has the
// same layout.
inline constexpr int kAtlasMargin = 2;

struct Atlas {
    struct Place {
        const Drawing* drawing;
        int left;
        int top;
    };

    int width = 0;
    int height = 0;
    std::vector<Place> places;

    // Changes whenever a pixel might, so a file of this name never needs baking again.
    std::string FileStem() const;
};

std::vector<Atlas> PackAtlases(const std::vector<Drawing>& drawings);

}  // namespace yumbo::art
