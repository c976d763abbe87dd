#include "menu/settings/PrivacySettingsScreen.h"

#include "engine/core/Device.h"
#include "framework/screens/IUIManagement.h"
#include "menu/settings/MenuLinks.h"
#include "menu/settings/SettingMainMenuScreen.h"

namespace yumbo {

void PrivacySettingsScreen::OnPrivacyClick() { Device::OpenUrl(MenuLinks::Load().privacyPolicy); }

void PrivacySettingsScreen::OnPolicyClick() { Device::OpenUrl(MenuLinks::Load().termsOfService); }

void PrivacySettingsScreen::OnClose() {
    OnExit();
    Screens().CloseAllElement();
    Screens().ShowAsync(SettingMainMenuScreen::SCREEN_NAME);
}

}  // namespace yumbo
