// Asks whether to quit the game. The main menu opens it on the back key.
#pragma once

#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class QuitMainMenuScreen final : public MenuPopup {
public:
    static constexpr const char* NAME_SCREEN = "QuitMainMenuScreen";

    Task<> OnEnter() override;
    Task<> OnExit() override;
    void OnCancelButtonClick() override;

private:
    friend void LayOut(QuitMainMenuScreen& screen);

    void OnCloseScreen();
    Task<> OnQuit();

    bool _closeScreen = false;  // from its exit until it enters again
};

}  // namespace yumbo
