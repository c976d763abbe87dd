// Invisible screens under the names that start-up and the board ask for. A name that has its real screen is left alone.
#pragma once

#include "board/api/IInputManager.h"
#include "framework/screens/IUIManagement.h"
#include "framework/screens/ScreenRegistry.h"
#include "gameflow/api/GameflowScreens.h"
#include "menu/api/Dialogs.h"

namespace yumbo {

class PlaceholderScreen final : public FUIElement, public ILoadingScreen, public IDialogScreen {
public:
    void Init(bool) override {}
    void Init(const std::string&, const std::string&, const std::string&, Callback<> onContinue) override {
        onContinue();
        Screens().CloseAsync(IDialogScreen::ScreenName);
    }
    // The way out of the screens at a level's end.
    void OnCancelButtonClick() override { Inputs().BroadcastInput(EInputEvent::QuitGamePlayClick); }
};

inline void RegisterPlaceholderScreens() {
    const auto layOut = [](PlaceholderScreen&) {};
    for (const char* name : {"LoadingScreen", "LevelCompletedScreen", "OutOfMoveScreen", "TryAgainScreen",
                             "DialogScreen", "RefreshScreen"}) {
        if (!FSUIManagementConfig::Current().Find(name)) RegisterScreen<PlaceholderScreen>(name, layOut);
    }
}

}  // namespace yumbo
