// Places the buttons along one edge of the home page: top down in columns of a set width, the first column against the
// edge. It uses as few columns as keep the buttons at a readable size, and scales its node down until they fit.
#pragma once

#include "engine/ui/Layout.h"

namespace yumbo {

class RailLayout final : public ui::Layout {
public:
    // `edge` is 0 for the left edge and 1 for the right, which change over where the layout mirrors. The gap, between
    // one button and the next below it, is the layout's own.
    RailLayout(float edge, float columnWidth) : _edge(edge), _columnWidth(columnWidth) {}

    // A second column only once one column would shrink its buttons below this share of their size.
    static constexpr float kLeastScale = 0.75f;
    static constexpr int kMostColumns = 2;

    int Columns() const { return _columns; }

    // One column's worth.
    Vec2 Measure(float maxWidth) override;
    void Arrange(const Rect& area) override;

private:
    struct Fit {
        int columns;
        Vec2 extent;
        float scale;
    };
    Fit FitIn(const Rect& area, int count, int columns, Vec2 cell) const;

    float _edge;
    float _columnWidth;
    int _columns = 1;
};

}  // namespace yumbo
