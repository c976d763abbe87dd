// Whether a screen is still on its way in. It comes in by the kit's Appear, by any clip that an Animation plays each
// time its node is switched on, and by an Animation's entrance, which its screen plays itself; whichever of these
// stands on a node or above it brings that node in.
//
// A button that spends what the player has waits for its screen to arrive (Element::Spends), so that a tap meant for
// whatever stood there a moment before cannot buy.
#pragma once

#include "engine/scene/Component.h"

namespace yumbo::look {

bool IsArriving(const Node& node);

// Holds back the control on its node, without changing its look, until the node has arrived.
class HeldUntilArrived final : public Component {
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace yumbo::look
