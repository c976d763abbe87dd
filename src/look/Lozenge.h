// The shape that buttons, pills, badges and ribbons share. Only the kit's own elements use it.
#pragma once

#include "engine/ui/Image.h"
#include "look/Kit.h"
#include "look/Surface.h"

namespace yumbo::look {

// A row on a sliced sprite that is scaled to its height and stretched to its content.
inline Element Lozenge(std::string sprite, float height, const Lettering& lettering) {
    return Row().Hug().Height(height).Background(std::move(sprite)).SetUp([=](Node& node) {
        node.Require<ui::Image>().SetScalesToHeight(true);
        node.Add<Surface>(lettering);
    });
}

}  // namespace yumbo::look
