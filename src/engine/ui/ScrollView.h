// A window on a larger child, its content, which follows drags and the wheel, coasts, and springs back from the ends.
// The content takes the size it asks for along a scrolling axis, and is never smaller than the window.
//
// A drag that begins across the scrolling axis goes to the next drag handler above, so that a list can lie in a pager.
// Where another drag handler shares the node, passing drags on is left to that one.
#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"

namespace yumbo::ui {

enum class Axis { Horizontal, Vertical };

class ScrollView final : public Layout, public DragHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical);

    // The first child with a rectangle that is not floating; one is made if there is none.
    RectTransform& Content();
    RectTransform& Viewport() { return RectOf(GetNode()); }

    // Whether the player can move it along that axis just now.
    bool Horizontal() const { return _movable.x; }
    bool Vertical() const { return _movable.y; }
    void SetHorizontal(bool movable) { _movable.x = movable; }
    void SetVertical(bool movable) { _movable.y = movable; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    void SetElastic(bool elastic) { _elastic = elastic; }
    // Makes the content exactly this many windows long, and the wheel's main axis leave it alone.
    void SetPageCount(int pages);

    // (0, 0) shows the content's bottom and the side where reading begins, and (1, 1) its top and the other side.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, VerticalNormalizedPosition()}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({HorizontalNormalizedPosition(), y}); }
    // Raised with the normalised position when it has scrolled.
    Signal<Vec2>& OnValueChanged() { return _valueChanged; }

    bool IsDragging() const { return _dragging; }
    void StopMovement() { _velocity = 0; }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    Vec2 Measure(float maxWidth) override;
    void Arrange(const Rect& area) override;

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    int AxisIndex() const { return _axis == Axis::Horizontal ? 0 : 1; }
    float Range() const { return (_contentSize - _area.Size())[AxisIndex()]; }
    float PointerTravel(const PointerEvent& event) const;
    Node* OuterHandler() const;
    void ScrollTo(float offset);
    void PlaceContent();
    void Coast(float seconds);

    Axis _axis;
    glm::bvec2 _movable;
    bool _inertia = true;
    bool _elastic = true;
    int _pageCount = 0;
    Signal<Vec2> _valueChanged;

    Rect _area;
    Vec2 _contentSize{0, 0};
    float _offset = 0;  // how far the window is from the content's top or the side where reading begins
    float _velocity = 0;
    float _offsetLastFrame = 0;
    float _offsetAtDrag = 0;
    Vec2 _pointerAtDrag{0, 0};
    bool _dragging = false;
    Ref<Node> _dragPassedTo;
};

}  // namespace yumbo::ui
