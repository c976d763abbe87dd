// The buttons along one edge of the home page, from the header down. They stand in one column while it fits, break
// into a second one further from the edge once one column would have to shrink far, and shrink as a whole only as
// much as they must. The home page's layout owns them.
#pragma once

#include "engine/ui/Layout.h"

namespace yumbo {

class HomeRail final : public ui::Layout {
public:
    // `side` is 0 along the left edge and 1 along the right.
    explicit HomeRail(float side) : _side(side) {}

    Vec2 Measure(float maxWidth) override;
    void Arrange(const Rect& area) override;

private:
    Vec2 Cell() const;
    Vec2 Extent(size_t columns) const;

    float _side;
};

}  // namespace yumbo
