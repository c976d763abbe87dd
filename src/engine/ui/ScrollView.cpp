/*
 * Keeps one number, _offset, and moves the content to match it. Drags, the wheel, coasting and
 * SetNormalizedPosition change it through ScrollTo, which places the content and raises the
 * signal, while Arrange corrects it when the window or content changes size. During a drag
 * LateUpdate measures the speed of the content, and afterwards Coast spends that speed and pulls
 * the content back from beyond an end. A drag across the axis is passed whole to the next handler
 * above.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/PointerRouter.h"

namespace yumbo::ui {
namespace {

constexpr float kWheelStep = 150;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kBrakingBeyondEnd = 35;
constexpr float kVelocitySmoothing = 25;
// In units a second.
constexpr float kRestSpeed = 12;
// How far the content can be pulled beyond an end, as a share of the window.
constexpr float kMostStretch = 0.3f;

// What is left after that time. It does not depend on the frame rate: at a rate of 14, one
// sixtieth of a second leaves about 0.79, and two of them leave the same as one thirtieth.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

ScrollView::ScrollView(Axis axis) : _axis(axis), _movable(axis == Axis::Horizontal, axis == Axis::Vertical) {}

void ScrollView::Awake() {
    Layout::Awake();
    Viewport().SetClips(true);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = 0;
    // Ends a drag that was passed on, or the outer handler would be left in the middle of it. The
    // empty event has a zero delta, so an outer ScrollView does not coast.
    Send(std::exchange(_dragPassedTo, {}), &DragHandler::OnEndDrag, {});
}

RectTransform& ScrollView::Content() {
    for (Node* child : GetNode().Children()) {
        if (auto* rect = child->Get<RectTransform>(); rect && !rect->GetSizing().floating) return *rect;
    }
    return RectOf(GetNode().AddChild("Content"));
}

void ScrollView::SetPageCount(int pages) {
    _pageCount = pages;
    MarkDirty();
}

Vec2 ScrollView::NormalizedPosition() {
    UpdateLayout(GetNode());
    // With a range of 900, an offset of 225 is a share of 0.25, which reads as y = 0.75 on a
    // vertical view. Content that just fits the window counts as at its start.
    const float share = Range() > 0 ? _offset / Range() : 0;
    return _axis == Axis::Horizontal ? Vec2{share, 1} : Vec2{0, 1 - share};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    UpdateLayout(GetNode());
    StopMovement();
    // Not clamped: a position outside 0 to 1 shows the content beyond its end, and Coast brings it
    // back.
    ScrollTo(Range() * (_axis == Axis::Horizontal ? position.x : 1 - position.y));
}

Vec2 ScrollView::Measure(float maxWidth) {
    const auto items = Items();
    // Asks for nothing along the scrolling axis, so that long content does not stretch its own
    // window.
    if (items.empty() || _pageCount > 0) return {0, 0};
    if (_axis == Axis::Horizontal) return {0, items.front()->Measure(kUnlimited).y};
    return {items.front()->Measure(maxWidth).x, 0};
}

void ScrollView::Arrange(const Rect& area) {
    const auto items = Items();
    if (items.empty()) return;
    const int axis = AxisIndex();
    // Read before _area and _contentSize are overwritten, since Range is worked out from both.
    const float formerRange = Range();
    const float window = area.Size()[axis];
    _area = area;
    _contentSize = area.Size();
    if (_pageCount > 0) {
        _contentSize[axis] *= static_cast<float>(_pageCount);
        // Keeps the same page in view: three pages of 1000 at offset 1000 become three of 1200 at
        // offset 1200.
        if (formerRange > 0 && formerRange != Range()) _offset *= Range() / formerRange;
    } else {
        const float width = _axis == Axis::Horizontal ? kUnlimited : area.Width();
        _contentSize[axis] = std::max(window, items.front()->Measure(width)[axis]);
        // Clamped only when the range shrinks, so a layout in the middle of an elastic pull does
        // not snap the content back.
        if (Range() < formerRange) _offset = std::min(_offset, Range());
    }
    PlaceContent();
}

void ScrollView::PlaceContent() {
    const auto items = Items();
    if (items.empty()) return;
    RectTransform& content = *items.front();
    const bool mirrored = IsMirrored();
    const Vec2 min{mirrored ? _area.max.x - _contentSize.x : _area.min.x, _area.max.y - _contentSize.y};
    // Scrolling shifts the node and leaves the rectangle alone, whose size rounding would otherwise keep changing.
    content.Place({min, min + _contentSize});
    content.SetAnchoredPosition(_axis == Axis::Horizontal ? Vec2{mirrored ? _offset : -_offset, 0} : Vec2{0, _offset});
}

void ScrollView::ScrollTo(float offset) {
    if (std::exchange(_offset, offset) == offset) return;
    PlaceContent();
    // Checked first because NormalizedPosition brings the whole layout up to date, which is wasted
    // when nobody listens.
    if (!_valueChanged.IsEmpty()) _valueChanged(NormalizedPosition());
}

float ScrollView::PointerTravel(const PointerEvent& event) const {
    const Affine toLocal = (Camera::MainWorldToScreen() * GetNode().WorldTransform()).Inverse();
    // The whole way from the press in the view's own units, not a step since the last event, so
    // rounding does not add up over a long drag.
    const Vec2 travel = toLocal.ApplyToVector(event.position - _pointerAtDrag);
    if (_axis == Axis::Vertical) return travel.y;
    return IsMirrored() ? travel.x : -travel.x;
}

Node* ScrollView::OuterHandler() const {
    return HandlersOn<DragHandler>(&GetNode()).size() > 1 ? nullptr : NearestWith<DragHandler>(GetNode().Parent());
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& event) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // A delta of (30, 5) runs across a vertical view. Equal parts count as horizontal.
    const bool across = (std::abs(event.delta.y) > std::abs(event.delta.x)) != (_axis == Axis::Vertical);
    _dragPassedTo = across ? OuterHandler() : nullptr;
    if (_dragPassedTo) {
        // The press told only the nearest drag handlers, so the outer one hears of it now, before
        // its drag begins.
        Send(_dragPassedTo, &DragHandler::OnInitializePotentialDrag, event);
        return Send(_dragPassedTo, &DragHandler::OnBeginDrag, event);
    }
    _dragging = true;
    _pointerAtDrag = event.pressPosition;
    _offsetAtDrag = _offsetLastFrame = _offset;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    Send(_dragPassedTo, &DragHandler::OnDrag, event);
    if (!_dragging || !_movable[AxisIndex()]) return;
    const float wanted = _offsetAtDrag + PointerTravel(event);
    const float inside = std::clamp(wanted, 0.0f, Range());
    const float most = std::max(1.0f, _area.Size()[AxisIndex()] * kMostStretch);
    // Beyond an end the content follows at about half the pull, then ever less, and never passes
    // most. In a window of 1000, most is 300: a pull of 200 shows about 96, and one of 600 about
    // 228.
    ScrollTo(_elastic ? inside + most * std::tanh((wanted - inside) / (2 * most)) : inside);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _dragging = false;
    // A zero delta means the pointer had come to rest, so the speed left over from the drag must
    // not carry the content on.
    if (!_inertia || event.delta == Vec2{0, 0}) StopMovement();
    Send(std::exchange(_dragPassedTo, {}), &DragHandler::OnEndDrag, event);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    const bool vertical = _axis == Axis::Vertical;
    const float across = IsMirrored() ? -event.wheel.x : event.wheel.x;
    const float notches = vertical ? -event.wheel.y : across - (_pageCount > 0 ? 0 : event.wheel.y);
    // Passes on a wheel movement that has no part along this axis, so that a list in a pager still
    // scrolls.
    if (notches == 0) return Send(OuterHandler(), &DragHandler::OnScroll, event);
    if (_dragging) return;
    StopMovement();
    ScrollTo(std::clamp(_offset + notches * kWheelStep, 0.0f, Range()));
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Also keeps the speed below from being divided by zero.
    if (seconds <= 0) return;
    if (!_dragging) return Coast(seconds);
    const float speed = (_offset - std::exchange(_offsetLastFrame, _offset)) / seconds;
    _velocity = Mix(speed, _velocity, Decay(kVelocitySmoothing, seconds));
}

void ScrollView::Coast(float seconds) {
    float offset = _offset + _velocity * seconds;
    const float inside = std::clamp(offset, 0.0f, Range());
    _velocity *= Decay(offset == inside ? kFriction : kBrakingBeyondEnd, seconds);
    if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
    const float beyond = _elastic ? (offset - inside) * Decay(kSpring, seconds) : 0;
    // Decay alone would never quite reach the end, so the last half unit is dropped. At rest this
    // gives the same offset again, and ScrollTo returns without raising the signal.
    ScrollTo(std::abs(beyond) < 0.5f ? inside : inside + beyond);
}

}  // namespace yumbo::ui
