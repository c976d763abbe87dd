#include "menu/settings/QuitMainMenuScreen.h"

#include "engine/core/Device.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"

namespace yumbo {

Task<> QuitMainMenuScreen::OnExit() {
    _closeScreen = true;
    co_await MenuPopup::OnExit();
    _closeScreen = false;
}

void QuitMainMenuScreen::OnCancelButtonClick() { Screens().CloseAsync(NAME_SCREEN); }

void QuitMainMenuScreen::OnCloseScreen() {
    if (_closeScreen) return;
    PlaySound(EClipName::CloseClick);
    Screens().CloseAsync(NAME_SCREEN);
}

Task<> QuitMainMenuScreen::OnQuit() {
    if (_closeScreen) co_return;
    PlaySound(EClipName::CloseClick);
    co_await Screens().CloseAsync(NAME_SCREEN);
    Device::Quit();
}

}  // namespace yumbo
