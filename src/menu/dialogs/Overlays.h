// The two screens that only keep the player waiting.
#pragma once

#include "framework/screens/FUIElement.h"
#include "menu/api/Dialogs.h"

namespace yumbo {

// Shown while a request is with the server.
class WaitScreen final : public FUIElement, public IWaitScreen {
public:
    void Init(bool couldClose) override { _couldClose = couldClose; }

    Task<> OnExit() override;
    void OnCancelButtonClick() override;

private:
    bool _couldClose = false;
};

// Shown by the screen manager while the server's copy of the progress replaces the device's.
class RefreshScreen final : public FUIElement {
public:
    static constexpr const char* ScreenName = "RefreshScreen";
};

}  // namespace yumbo
