// The mascot and its speech bubble, with a continue button when there is something for that to do. The overlay decides
// where it stands.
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

    void SetContent(const std::string& textKey, Callback<> onClick);
    // At full scale, in world units, with the layout brought up to date.
    Vec2 Size();
    // The height of its letters at full scale, in world units.
    float TextSize();
    // `centre` is in the world.
    void Place(Vec2 centre, float scale);
    // Beside the button, where an arrow at it has its tip.
    Vec2 ButtonArrowPosition() const;
    void OnClick();

private:
    Callback<> _onClick;
};

}  // namespace yumbo
