// What a component implements to hear from the pointer, on a widget or on a node with a Collider. Presses go to the
// handlers of the nearest node, at or above the one that was hit, that has any; drags likewise.
#pragma once

#include "engine/core/Math.h"

namespace yumbo::ui {

// In pixels from the bottom left of the play area.
struct PointerEvent {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    // The latest movement. When a drag begins it is the whole way from the press; at its end, zero if the pointer
    // had come to rest.
    Vec2 delta{0, 0};
    // Notches; positive y is away from the user.
    Vec2 wheel{0, 0};
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) {}
    // Also when the press turns into a drag of something else.
    virtual void OnPointerUp(const PointerEvent& event) {}
    // Released over what was pressed, without a drag.
    virtual void OnPointerClick(const PointerEvent& event) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    virtual void OnInitializePotentialDrag(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}
    virtual void OnScroll(const PointerEvent& event) {}

protected:
    ~DragHandler() = default;
};

}  // namespace yumbo::ui
