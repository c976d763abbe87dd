// Paints a draw list into a bitmap with no display and no graphics driver. SDL's own software
// renderer does not filter textures, so its pictures would not look like the window's.
#pragma once

#include <map>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"

namespace yumbo {

class SoftwarePainter {
public:
    Bitmap Paint(const DrawList& list, Color background);

private:
    const Bitmap* PixelsOf(const Texture* texture, ArtScale scale);

    std::map<std::pair<const Texture*, ArtScale>, Bitmap> _loaded;
};

}  // namespace yumbo
