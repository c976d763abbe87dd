// The base of the full screens that stand in for the main menu, and bring it back when their one button is pressed.
// Their content, the node "Page", fades as they leave.
#pragma once

#include "engine/ui/Button.h"
#include "framework/screens/FUIElement.h"

namespace yumbo {

class EpisodeScreen : public FUIElement {
public:
    // Does nothing while the screen is already leaving.
    Task<> OnClose();

protected:
    Task<> OnAreaEnter() final;
    Task<> OnAreaExit() final;
    void OnAreaForceExit() final;

    Ref<ui::Button> _closeButton;
};

}  // namespace yumbo
