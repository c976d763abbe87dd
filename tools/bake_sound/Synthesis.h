// Turns a recipe into samples: voices, a little room, and a common loudness.
#pragma once

#include <array>
#include <vector>

#include "Recipe.h"

namespace bake {

inline constexpr int kSampleRate = 44100;

using Stereo = std::array<std::vector<float>, 2>;

// What rings on past the end of a piece of music is folded into its beginning, so that it loops without a seam.
Stereo Render(const Recipe& recipe, const std::map<std::string, Voice>& voices);

}  // namespace bake
