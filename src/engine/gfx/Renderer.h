// The base of the components that draw something at their node: sprites, lines, text, particles.
#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/gfx/Drawable.h"
#include "engine/scene/Visual.h"

namespace yumbo {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Renderer : public Visual, public Drawable {
public:
    SortingLayer GetSortingLayer() const { return _sorting.layer; }
    void SetSortingLayer(SortingLayer layer) { _sorting.layer = layer; }
    int SortingOrder() const { return _sorting.order; }
    void SetSortingOrder(int order) { _sorting.order = order; }
    SortKey Sorting() const final { return _sorting; }

    // Beneath a canvas a renderer is drawn among the widgets, unless this lifts it out to its own layer and order.
    bool OverridesSorting() const { return _overridesSorting; }
    void SetOverridesSorting(bool overrides) { _overridesSorting = overrides; }

    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    // Only the masks of the heeded channels act on the renderer.
    void SetMaskInteraction(MaskInteraction interaction, MaskChannels heeded = kDefaultMaskChannel) {
        _maskInteraction = interaction;
        _heededMasks = heeded;
    }
    MaskChannels HeededMasks() const { return _heededMasks; }

    Blend GetBlend() const { return _blend; }
    void SetBlend(Blend blend) { _blend = blend; }

    void Draw(DrawList& list, const Affine& worldToScreen) final;

protected:
    // Called with the list's transform set to the node's space.
    virtual void DrawLocal(DrawList& list, const Affine& worldToScreen) = 0;

private:
    SortKey _sorting;
    bool _overridesSorting = false;
    MaskInteraction _maskInteraction = MaskInteraction::None;
    MaskChannels _heededMasks = kDefaultMaskChannel;
    Blend _blend = Blend::Alpha;
};

}  // namespace yumbo
