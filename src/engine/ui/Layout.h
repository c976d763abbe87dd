// Components that place the children of their node: those that are active, have a rectangle and are not floating.
// A node has at most one.
#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace yumbo::ui {

// Start is the top, or the side on which reading begins.
enum class Align { Start, Center, End };

class Layout : public Component {
public:
    // The room that the children would like, padding not counted.
    virtual Vec2 Measure(float maxWidth) = 0;
    virtual void Arrange(const Rect& area) = 0;

    void SetGap(float gap);
    // Where children sit when there is room to spare.
    void SetHorizontalAlign(Align align);
    void SetVerticalAlign(Align align);

protected:
    void Awake() override { MarkDirty(); }
    void MarkDirty() { RectOf(GetNode()).MarkDirty(); }

    std::vector<RectTransform*> Items() const;
    bool IsMirrored() const { return ui::IsMirrored(GetNode()); }
    // Fills the cell with the item or aligns it there, as the item asks.
    void PlaceInCell(RectTransform& item, const Rect& cell) const;
    // The part of the spare room that goes before the content.
    static float ShareBefore(Align align);

    float _gap = 0;
    Align _horizontal = Align::Center;
    Align _vertical = Align::Center;
};

// Side by side. When they do not fit, the widest give way first, and those of a fixed width last.
class RowLayout final : public Layout {
public:
    Vec2 Measure(float maxWidth) override;
    void Arrange(const Rect& area) override;

private:
    std::vector<float> Widths(const std::vector<RectTransform*>& items, float width, bool grow) const;
};

// From the top down.
class ColumnLayout final : public Layout {
public:
    Vec2 Measure(float maxWidth) override;
    void Arrange(const Rect& area) override;
};

// Columns of equal width, filled row by row. A short last row is aligned as a whole.
class GridLayout final : public Layout {
public:
    explicit GridLayout(int columns = 1) : _columns(std::max(1, columns)) {}

    void SetColumns(int columns);
    Vec2 Measure(float maxWidth) override;
    void Arrange(const Rect& area) override;

private:
    float CellWidth(float width) const;

    int _columns;
};

// On top of one another, the first at the back.
class StackLayout : public Layout {
public:
    Vec2 Measure(float maxWidth) override;
    void Arrange(const Rect& area) override;
};

// A stack that gives its children all the room they want, and scales its own node down until that fits.
class FitLayout final : public StackLayout {
public:
    void Arrange(const Rect& area) override;
};

}  // namespace yumbo::ui
