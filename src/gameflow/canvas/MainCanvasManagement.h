// The root of the main canvas. The background layer lies behind the board and the foreground layer before it, each with
// a dimming panel; over both lies the cover that swallows taps while input is locked.
#pragma once

#include "engine/scene/Component.h"
#include "gameflow/api/IMainCanvasManagement.h"

namespace yumbo {

class BlackPanel;

class MainCanvasManagement final : public Component, public IMainCanvasManagement {
public:
    Node& BackgroundCanvas() const override;
    Node& ForegroundCanvas() const override;
    BlackPanel& BackgroundBlackPanel() const;
    BlackPanel& ForegroundBlackPanel() const;

    bool IsLockInputScreen() const override;
    void SetInputLockState(bool locked) override;

private:
    friend void LayOut(MainCanvasManagement& canvas);

    Ref<Node> _backgroundCanvas;
    Ref<BlackPanel> _backgroundBlackPanel;
    Ref<Node> _foregroundCanvas;
    Ref<BlackPanel> _foregroundBlackPanel;
    Ref<Node> _lockInputScreen;
};

}  // namespace yumbo
