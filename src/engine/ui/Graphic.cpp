/*
 * Has a widget laid out again when its graphic's natural size matters, and bounds transformed
 * rectangles.
 */
#include "engine/ui/Graphic.h"

namespace yumbo::ui {

void Graphic::NoteNewSize() {
    RectTransform& rect = GetRect();
    if (!rect.GetSizing().width || !rect.GetSizing().height) rect.MarkDirty();
}

Rect BoundsOf(const Rect& rect, const Affine& transform) {
    // Turned by 90 degrees, 4 by 2 becomes 2 by 4.
    const Vec2 size = glm::abs(transform.x) * rect.Width() + glm::abs(transform.y) * rect.Height();
    return Rect::Around(transform.Apply(rect.Center()), size);
}

}  // namespace yumbo::ui
