// Canvases draw the widgets beneath them, in the order of the tree, and offer them to the pointer.
#pragma once

#include "engine/gfx/Drawable.h"
#include "engine/ui/RectTransform.h"

namespace yumbo::ui {

// While enabled, lifts the widgets at and below its node out of their canvas, and out of any clipping, to a layer and
// order of their own.
class CanvasLayer : public Component, public Drawable {
public:
    explicit CanvasLayer(SortKey sorting = {}) : _sorting(sorting) {}

    SortKey Sorting() const final { return _sorting; }
    void SetSorting(SortKey sorting) { _sorting = sorting; }

    void Draw(DrawList& list, const Affine& worldToScreen) final;
    bool DrawsRenderersBelow() const final { return true; }

    // Lays out whatever has changed in the canvas.
    virtual void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SortKey _sorting;
};

// The root of a tree of widgets. It covers the screen, and keeps its node placed and scaled over the camera's view:
// a widget's local units are reference units, and its world position is where it appears among the world's sprites.
class Canvas final : public CanvasLayer {
public:
    using CanvasLayer::CanvasLayer;

    // At 0 the canvas is always as wide as the reference size, at 1 as high; between, it is a blend of the two.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    // Pixels to a reference unit.
    float ScaleFactor() const;
    // In reference units.
    Vec2 Size() const;

    void Refresh() override;

private:
    void OnEnable() override;

    float _match = 0;
};

}  // namespace yumbo::ui
