// The rectangle of a widget, in the units of its node, y up. The node's origin is the rectangle's pivot.
//
// Under a parent with a Layout, that layout places it. Anywhere else, or once it is floating, it hangs from its
// anchors. Along an axis with neither a fixed size nor parted anchors it fits its content.
//
// Layout runs once a frame, only where something changed, and moves a node only when its place has changed. Widgets
// can therefore be moved, scaled and turned like any other node.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace yumbo::ui {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
inline constexpr Vec2 kReferenceSize{1080, 1920};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const;
};

// What a widget asks of whoever places it.
struct Sizing {
    std::optional<float> width;
    std::optional<float> height;
    Vec2 minimum{0, 0};
    float maxWidth = kUnlimited;
    // Above zero, the height follows the width at this ratio of width to height.
    float aspect = 0;
    // Its share of the room left along a row or column.
    float grow = 0;
    // Takes all the room offered across a row or column, in a stack or in a grid's cell.
    bool fillWidth = false;
    bool fillHeight = false;
    // Ignored by the parent's layout.
    bool floating = false;
    // Between the rectangle and its content.
    Insets padding;
};

class RectTransform final : public Component {
public:
    // These bring the layout up to date first.
    Vec2 Size();
    Rect LocalRect();
    Rect WorldRect();
    Vec2 WorldCenter() { return WorldRect().Center(); }

    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    const Sizing& GetSizing() const { return _sizing; }
    Sizing& EditSizing();

    // Anchors and pivots are shares of a rectangle: (0, 0) is its bottom left and (1, 1) its top right.
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    // Kept from the anchors along an axis on which they are apart.
    void SetMargins(const Insets& margins);
    // Floats over the whole parent.
    void Stretch(const Insets& margins = {});
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    // The point of this rectangle that sits on the anchor, where that is not to be the pivot.
    void SetAttachment(Vec2 point);
    // Moves it from the point that its anchors give, y up. In a mirrored parent it moves the other way across.
    void SetShift(Vec2 shift);
    // How far the node is from where its anchors or its parent's layout put it.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    // Lays out what is inside it from the left in every language, for what reads the same either way: a clock, a
    // figure, the arrows of a stepper. It still takes its own place from a parent that mirrors.
    bool KeepsDirection() const { return _keepsDirection; }
    void SetKeepsDirection(bool keeps);

    // Nothing below is drawn or hit outside this rectangle.
    bool Clips() const { return _clips; }
    void SetClips(bool clips) { _clips = clips; }
    // Catches the pointer even where nothing is drawn.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }
    // Lets the pointer through this widget and all below it.
    bool IgnoresPointer() const { return _ignoresPointer; }
    void SetIgnoresPointer(bool ignores) { _ignoresPointer = ignores; }
    // Catches the pointer over its rectangle and keeps it from everything below it, as a screen on its way out does.
    bool SealsPointer() const { return _sealsPointer; }
    void SetSealsPointer(bool seals) { _sealsPointer = seals; }
    // A scale about the centre that only the eye sees, so that a pressed button cannot slip from under the finger.
    Vec2 Squash() const { return _squash; }
    void SetSquash(Vec2 squash) { _squash = squash; }

    // The rest is for layouts and graphics. It reads the last layout and never starts one.
    void MarkDirty();
    Rect PlacedRect() const { return {-_pivot * _size, (Vec2{1, 1} - _pivot) * _size}; }
    Rect ContentRect() const { return _sizing.padding.Shrink(PlacedRect()); }
    // The size it would like when offered that width.
    Vec2 Measure(float maxWidth);
    // Puts it at a rectangle of its parent's space.
    void Place(const Rect& rect);

private:
    friend void UpdateLayout(Node& node);

    struct Measurement {
        float maxWidth;
        Vec2 size;
    };

    void Awake() override { MarkDirty(); }
    Vec2 MeasureContent(float maxWidth);
    void Hang(const Rect& parentRect);
    void Resize(Vec2 size);
    static void HangChildren(Node& node, const Rect& rect, bool onlyFloating);

    Sizing _sizing;
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Insets _margins;
    Vec2 _shift{0, 0};
    Vec2 _pivot{0.5f, 0.5f};
    std::optional<Vec2> _attachment;
    Vec2 _squash{1, 1};
    bool _clips = false;
    bool _blocksPointer = false;
    bool _ignoresPointer = false;
    bool _sealsPointer = false;
    bool _keepsDirection = false;

    Vec2 _size{0, 0};
    Vec2 _home{0, 0};          // where layout wants the node
    Vec2 _lastPosition{0, 0};  // where this component last left it
    ObjectId _placedUnder;
    bool _dirty = true;
    bool _arrangedMirrored = false;
    uint32_t _arrangedRevision = 0;
    uint32_t _measuredRevision = 0;
    std::vector<Measurement> _measurements;
};

// The node's rectangle, added if it has none. Children of a node without one hang from the nearest one above.
RectTransform& RectOf(Node& node);

// Lays out now, and not at the end of the frame, the whole tree of widgets that the node is in.
void UpdateLayout(Node& node);

// The direction of reading. In a right-to-left language the whole layout mirrors: rows and grids run from the right,
// anchors and shifts change sides, and fills and sliders grow from the right.
bool IsRightToLeft();
void SetRightToLeft(bool rightToLeft);
// Whether the inside of this node is laid out from the right: in a right-to-left language, unless it or a node above it
// keeps its direction.
bool IsMirrored(const Node& node);

}  // namespace yumbo::ui
