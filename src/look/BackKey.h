// The back key of a popup or a page that has a close button: pressing it does what a tap on that button does, without
// the tap's sound. The kit puts one on the screen's node; the screen base calls Press when the key reaches a screen
// that gives it no other meaning.
#pragma once

#include "engine/scene/Component.h"

namespace yumbo::look {

class BackKey final : public Component {
public:
    explicit BackKey(Ref<Node> closeButton) : _closeButton(std::move(closeButton)) {}

    // Nothing while the button is out of sight or cannot be tapped, as when the screen has deadened it.
    void Press();

private:
    Ref<Node> _closeButton;
};

}  // namespace yumbo::look
