/*
 * One flag, raised on exit and lowered on entry, makes the stay and quit buttons do nothing once
 * the dialog is leaving.
 */
#include "menu/settings/QuitMainMenuScreen.h"

#include "engine/core/Device.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"

namespace yumbo {

Task<> QuitMainMenuScreen::OnEnter() {
    _closeScreen = false;
    co_return;
}

Task<> QuitMainMenuScreen::OnExit() {
    _closeScreen = true;
    co_return;
}

void QuitMainMenuScreen::OnCancelButtonClick() { Close(); }

void QuitMainMenuScreen::OnCloseScreen() {
    if (_closeScreen) return;
    PlaySound(EClipName::CloseClick);
    Close();
}

Task<> QuitMainMenuScreen::OnQuit() {
    if (_closeScreen) co_return;
    PlaySound(EClipName::CloseClick);
    // The popup has finished closing before the game is told to quit.
    co_await Close();
    Device::Quit();
}

}  // namespace yumbo
