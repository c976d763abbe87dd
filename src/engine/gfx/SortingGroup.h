// Makes the renderers of a subtree take one place in the frame. Their own orders then only sort
// them among themselves, and masks in the subtree affect nothing outside it.
#pragma once

#include "engine/gfx/Drawable.h"
#include "engine/scene/Component.h"

namespace yumbo {

class SortingGroup : public Component {
public:
    SortingGroup() = default;
    explicit SortingGroup(SortKey sorting) : _sorting(sorting) {}

    SortingLayer GetSortingLayer() const { return _sorting.layer; }
    void SetSortingLayer(SortingLayer layer) { _sorting.layer = layer; }
    int SortingOrder() const { return _sorting.order; }
    void SetSortingOrder(int order) { _sorting.order = order; }
    SortKey Sorting() const { return _sorting; }

private:
    SortKey _sorting;
};

}  // namespace yumbo
