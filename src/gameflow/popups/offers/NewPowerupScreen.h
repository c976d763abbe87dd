// Announces a power-up that the last win unlocked. Unlike its fellow popups it calls its close callback.
#pragma once

#include "gameflow/api/GameflowScreens.h"
#include "gameflow/popups/common/LevelPopup.h"

namespace yumbo {

namespace ui {
class Image;
}

class NewPowerupScreen final : public LevelPopup, public INewPowerupScreen {
public:
    NewPowerupScreen() : LevelPopup(0.276f) {}

    Task<> OnEnter() override;
    void OnCancelButtonClick() override { Close(); }

    void Init(EPowerUpType type) override;

private:
    friend void LayOut(NewPowerupScreen& screen);

    void OnClaim() { Close(); }

    Ref<look::Text> _powerUpTitle;
    Ref<ui::Image> _powerUpSprite;
    Ref<look::Text> _powerUpDescription;
};

}  // namespace yumbo
