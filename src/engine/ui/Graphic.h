// The base of what a canvas draws in a widget's rectangle.
#pragma once

#include "engine/scene/Visual.h"
#include "engine/ui/RectTransform.h"

namespace yumbo {
class DrawList;
}

namespace yumbo::ui {

class Graphic : public Visual {
public:
    RectTransform& GetRect() const { return RectOf(GetNode()); }

    // While enabled, it catches the pointer, however transparent it is.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

    // Its natural size when offered that width.
    virtual Vec2 Measure(float maxWidth) = 0;
    // Called with the list's transform set to the node's space.
    virtual void Draw(DrawList& list, const RectTransform& rect) = 0;
    // Where it drew last, in the node's space, when that goes beyond its rectangle.
    virtual Rect DrawnBounds() const { return GetRect().PlacedRect(); }

protected:
    explicit Graphic(bool blocksPointer) : _blocksPointer(blocksPointer) {}

    void Awake() override { GetRect().MarkDirty(); }
    // To be called when the natural size may have changed.
    void NoteNewSize();

private:
    bool _blocksPointer;
};

// The upright box round a transformed rectangle.
Rect BoundsOf(const Rect& rect, const Affine& transform);

}  // namespace yumbo::ui
