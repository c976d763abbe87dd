// The banner over the header that names and explains the armed power-up.
#pragma once

#include "engine/scene/Component.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {

class Animation;
namespace look {
class Text;
}
namespace ui {
class Image;
}

class PowerUpStatement final : public Component {
public:
    void Initialization();

private:
    friend void LayOut(PowerUpStatement& banner);

    static constexpr const char* STATEMENT_IN_ANIMATION_KEY = "StatementPowerUpIn";
    // Switches the banner off at its end.
    static constexpr const char* STATEMENT_OUT_ANIMATION_KEY = "StatementPowerUpOut";

    void SetStatement(EPowerUpType type);
    void ResetPowerUp(EPowerUpType) { Hide(); }
    void Show();
    void Hide();

    Ref<Animation> _animation;
    Ref<ui::Image> _powerUpImage;
    Ref<look::Text> _powerUpTitleText;
    Ref<look::Text> _powerUpDescriptionText;
    bool _isShow = false;
};

}  // namespace yumbo
