/*
 * Lets the back key close the wait screen only if Init allowed it for this showing.
 */
#include "menu/dialogs/Overlays.h"

#include "framework/screens/IUIManagement.h"

namespace yumbo {

Task<> WaitScreen::OnExit() {
    _couldClose = false;
    co_return;
}

void WaitScreen::OnCancelButtonClick() {
    if (_couldClose) Close();
}

}  // namespace yumbo
