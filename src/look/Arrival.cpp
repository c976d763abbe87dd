#include "look/Arrival.h"

#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "look/Motions.h"

namespace yumbo::look {

bool IsArriving(const Node& node) {
    for (const Node* step = &node; step; step = step->Parent()) {
        const auto* appear = step->Get<Appear>();
        const auto* animation = step->Get<Animation>();
        if ((appear && !appear->IsOver()) || (animation && animation->IsEntering())) return true;
    }
    return false;
}

// The motions above may be switched on after this, and only start afterwards.
void HeldUntilArrived::OnEnable() {
    _place.reset();
    GetNode().Require<ui::Control>().SetHeldBack(true);
}

void HeldUntilArrived::LateUpdate() {
    // In reference units a second. Slower than this it stands still to the eye, as a list does in the last of its
    // coasting and a page in the last of its easing, and nothing else comes under the finger in the time of a tap.
    constexpr float kStillSpeed = 60;
    const auto* canvas = GetNode().GetInParent<ui::Canvas>();
    const Vec2 place = Camera::MainWorldToScreen().Apply(GetNode().Position()) / (canvas ? canvas->ScaleFactor() : 1);
    const bool moves = !_place || Distance(*_place, place) > kStillSpeed * Time::UnscaledDelta();
    _place = place;
    GetNode().Require<ui::Control>().SetHeldBack(moves || IsArriving(GetNode()));
}

}  // namespace yumbo::look
