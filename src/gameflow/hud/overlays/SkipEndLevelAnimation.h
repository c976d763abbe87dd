// The tap-anywhere panel over a won level's celebration. The animation service owns, shows and hides it.
#pragma once

#include "engine/scene/Component.h"
#include "gameflow/api/GameflowScreens.h"

namespace yumbo {

namespace ui {
class Button;
}

class SkipEndLevelAnimation final : public Component, public ISkipEndLevelAnimation {
public:
    void Initialize() override;
    void SetInteractable() override;

private:
    friend void LayOut(SkipEndLevelAnimation& panel);

    void Update() override;
    void OnSkipButtonClick();

    Ref<ui::Button> skipButton;
};

}  // namespace yumbo
