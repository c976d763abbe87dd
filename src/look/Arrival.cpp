#include "look/Arrival.h"

#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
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

// It stands still once it keeps its place from one frame to the next, to within a rounding error of the transforms.
void HeldUntilArrived::LateUpdate() {
    constexpr float kStill = 1e-3f;
    const Vec2 place = GetNode().Position();
    const bool moved = !_place || Distance(*_place, place) > kStill;
    _place = place;
    GetNode().Require<ui::Control>().SetHeldBack(moved || IsArriving(GetNode()));
}

}  // namespace yumbo::look
