/*
 * Turns pointer state into taps on the scene, by way of a world point and the topmost collider
 * there. The mouse query acts on the press alone; the touch query waits for the release and so
 * carries _isJustTouch from frame to frame.
 */
#include "framework/input/TouchQueries.h"

#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "framework/input/IInteractable.h"

namespace yumbo {
namespace {

// A drag of (4, 0) gives 16 and still counts as a tap; (3, 3) gives 18 and does not.
constexpr float kMaxSquaredTapMovement = 16.5f;

Vec2 PointerOnScreen() { return {Input::PointerPosition().x, Device::ScreenSize().y - Input::PointerPosition().y}; }

}  // namespace

Vec2 TouchQueries::GetInputVelocity() {
    // The pointer's y counts downward, so its change is already the opposite of the screen's.
    const Vec2 drag = Input::PointerDrag();
    return {-drag.x, drag.y};
}

bool TouchQueries::IsBackClick() { return Input::KeyDown(Key::Back); }

void TouchQueries::CastRay2DByInteractMouse(const Camera& camera, Collider::LayerMask rayMask) {
    if (Input::PointerWentDown()) CastRay(PointerOnScreen(), camera, rayMask);
}

void TouchQueries::CastRay2DByInteractTouch(const Camera& camera, Collider::LayerMask rayMask) {
    if (Input::PointerWentDown()) _isJustTouch = true;
    // Movement is tested before the release, so a drag in the last frame still cancels the tap.
    if (const Vec2 drag = Input::PointerDrag(); glm::dot(drag, drag) > kMaxSquaredTapMovement) _isJustTouch = false;
    if (Input::PointerWentUp() && std::exchange(_isJustTouch, false)) CastRay(PointerOnScreen(), camera, rayMask);
}

void TouchQueries::CastRay(Vec2 pointBuffer, const Camera& camera, Collider::LayerMask rayMask) {
    // Only the topmost collider is asked, so one without an IInteractable blocks those beneath it.
    const Collider* hit = Collider::TopmostAt(camera.ScreenToWorldPoint(pointBuffer), rayMask);
    if (auto* interactable = hit ? hit->GetNode().Get<IInteractable>() : nullptr) interactable->OnInteract();
}

}  // namespace yumbo
