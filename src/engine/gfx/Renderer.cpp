/*
 * Wraps a renderer's own drawing in its node's transform and opacity, then restores the outer
 * ones.
 */
#include "engine/gfx/Renderer.h"

#include "engine/scene/Node.h"

namespace yumbo {

void Renderer::Draw(DrawList& list, const Affine& worldToScreen) {
    const Affine outerTransform = list.Transform();
    const float outerAlpha = list.Alpha();
    list.SetTransform(worldToScreen * GetNode().WorldTransform());
    list.SetAlpha(GetNode().WorldOpacity());
    list.SetBlend(_blend);
    DrawLocal(list, worldToScreen);
    // The list has no getter for its blend, so Alpha is the state handed back.
    list.SetBlend(Blend::Alpha);
    list.SetAlpha(outerAlpha);
    list.SetTransform(outerTransform);
}

}  // namespace yumbo
