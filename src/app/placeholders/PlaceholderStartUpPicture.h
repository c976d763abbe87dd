// A plain cover for the screen during start-up, until the real picture is built.
#pragma once

#include "engine/ui/Image.h"

namespace yumbo {

inline void BuildPlaceholderStartUpPicture(Node& canvas) {
    Node& cover = canvas.AddChild("Cover");
    ui::RectOf(cover).Stretch();
    cover.Add<ui::Image>(Color{0.16f, 0.13f, 0.4f, 1});
}

}  // namespace yumbo
