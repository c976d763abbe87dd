/*
 * Scales the list's transform down so that the layout's pixel sizes suit the world.
 */
#include "engine/text/TextRenderer.h"

namespace yumbo {

void TextRenderer::DrawLocal(DrawList& list, const Affine& /*worldToScreen*/) {
    list.SetTransform(list.Transform() * Affine::From({}, 0, Vec2(1 / kDefaultPixelsPerUnit)));
    _layout.Draw(list, GetColor());
}

}  // namespace yumbo
