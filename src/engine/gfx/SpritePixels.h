// A baked sprite's own pixels, for what leaves the game: the window's icon, a picture to share.
#pragma once

#include <optional>
#include <string_view>

#include "engine/gfx/Bitmap.h"

namespace yumbo {

// Nothing if there is no such sprite, or its atlas cannot be read.
std::optional<Bitmap> SpritePixels(std::string_view name);

}  // namespace yumbo
