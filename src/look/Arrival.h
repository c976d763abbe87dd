// Whether a screen is still on its way in. It comes in by the kit's Appear, by any clip that an Animation plays each
// time its node is switched on, and by an Animation's entrance, which its screen plays itself; whichever of these
// stands on a node or above it brings that node in.
//
// A button that spends what the player has waits for its screen to arrive (Element::Spends), so that a tap meant for
// whatever stood there a moment before cannot buy. It waits as well while it moves on the screen, however it is moved:
// a tab's page or a swiped one sliding in, a list scrolling, a layout giving it a new place.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yumbo::look {

bool IsArriving(const Node& node);

// Holds back the control on its node, without changing its look, until the node has arrived and stands still.
class HeldUntilArrived final : public Component {
    void OnEnable() override;
    void LateUpdate() override;

    // Where the node stood on the screen at the last frame, in reference units; none just after it was switched on.
    std::optional<Vec2> _place;
};

}  // namespace yumbo::look
