// The base of the live events' screens. As a popup in the home page's chain it is given a callback, which it calls
// exactly once, however it comes to close for good. The back key closes it.
#pragma once

#include "framework/screens/FUIElement.h"

namespace yumbo {

class GameEventScreen : public FUIElement {
public:
    // Unlike ShowOptions::onClose, it is not called when the screen is merely covered, nor again by later shows.
    void CallWhenClosed(Callback<> doneCallBack);
    // Does nothing unless the screen is on the stack.
    Task<> Close();
    bool IsOnStack() const;

    Task<> OnExit() override;
    void OnCancelButtonClick() override { Close(); }
    void ForceExit() override;

private:
    Callback<> _doneCallBack;
};

}  // namespace yumbo
