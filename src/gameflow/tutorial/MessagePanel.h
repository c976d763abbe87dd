// The mascot and its speech bubble, with a continue button when there is something for that to do.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace yumbo {

namespace look {
class Text;
}

class MessagePanel final : public Component {
public:
    // Wired by the layout.
    Ref<look::Text> _context;
    Ref<Node> _continueButton;

    // `position` is in the world.
    void SetContent(const std::string& textKey, Vec2 position, Callback<> onClick);
    // Beside the button, where an arrow at it has its tip.
    Vec2 ButtonArrowPosition() const;
    void OnClick();

private:
    Callback<> _onClick;
};

}  // namespace yumbo
