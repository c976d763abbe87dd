#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/Collider.h"

namespace yumbo {

class Camera;

// The part of FInputSystem that reads the pointer and does not depend on the id type. Call the queries once a frame.
// Screen points are pixels from the bottom left.
class TouchQueries {
public:
    // Against this frame's drag, in pixels; zero when nothing is dragged.
    static Vec2 GetInputVelocity();
    static bool IsBackClick();

    // Interacts with what lies under the pointer in the frame in which it goes down.
    static void CastRay2DByInteractMouse(const Camera& camera, Collider::LayerMask rayMask);
    // Interacts when the pointer is lifted, unless it moved more than about four pixels in some frame.
    void CastRay2DByInteractTouch(const Camera& camera, Collider::LayerMask rayMask);
    static void CastRay(Vec2 pointBuffer, const Camera& camera, Collider::LayerMask rayMask);

private:
    bool _isJustTouch = false;
};

}  // namespace yumbo
