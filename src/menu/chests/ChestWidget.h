// What the two chests on the home page have in common. Each has two faces: one that shows how far off it is, and one
// that fidgets and waits to be opened.
#pragma once

#include "engine/scene/Component.h"

namespace yumbo {

// The widget's size on the home page, and how far its chest stands up out of the top of it.
inline constexpr float kChestWidgetWidth = 230;
inline constexpr float kChestWidgetHeight = 220;
inline constexpr float kChestWidgetRise = 36;

namespace look {
class Text;
}
namespace ui {
class Slider;
}

class ChestWidget : public Component {
public:
    virtual Task<> OnChestClicked() = 0;
    virtual Task<> OnReadyToClaimClicked() = 0;

protected:
    // The buttons are called `name` and "Open" followed by it.
    void LayOut(const std::string& name, const std::string& color);
    void ShowReady(bool isReady);

    Ref<Node> _normal;
    Ref<Node> _readyToOpen;
    Ref<ui::Slider> _progress;
    Ref<look::Text> _progressText;
};

}  // namespace yumbo
