// The strip below the board: the power-up slots and the options. It slides away while a colour is being chosen.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {

class Animation;
class BlackPanel;
class GameOptionPanel;
class PowerUpPanel;

class GameplayFooterBar final : public Component {
public:
    void Initialization();
    void SetBlackPanels(BlackPanel& foreground, BlackPanel& background);

    void Show();
    void Hide();
    // Closes whatever is open on it, at once.
    void DisablePanel();
    bool IsOptionPanelOpen() const;

    Vec2 PowerUpArrowPosition(EPowerUpType type) const;
    void SetPowerUpOnBlackPanel(EPowerUpType type, Node& parent);
    void SetPowerUpHilight(bool active);

private:
    friend void LayOut(GameplayFooterBar& bar);

    static constexpr const char* DOWN_BAR_IN_ANIMATION = "GameplayDownBarIn";
    static constexpr const char* DOWN_BAR_OUT_ANIMATION = "GameplayDownBarOut";
    static constexpr const char* kShakeClip = "ShakeFooterBar";

    Ref<Animation> _animation;
    Ref<Node> _background;  // with all that stands on it
    Ref<PowerUpPanel> _powerUpPanel;
    Ref<GameOptionPanel> _gameOptionPanel;
    bool _isHide = false;
};

}  // namespace yumbo
