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
void HeldUntilArrived::OnEnable() { GetNode().Require<ui::Control>().SetHeldBack(true); }

void HeldUntilArrived::LateUpdate() { GetNode().Require<ui::Control>().SetHeldBack(IsArriving(GetNode())); }

}  // namespace yumbo::look
