/*
 * Each link tap loads the menu's links afresh and opens one; without the resource, the address
 * passed on is empty.
 */
#include "menu/settings/PrivacySettingsScreen.h"

#include "engine/core/Device.h"
#include "menu/settings/MenuLinks.h"

namespace yumbo {

void PrivacySettingsScreen::OnPrivacyClick() { Device::OpenUrl(MenuLinks::Load().privacyPolicy); }

void PrivacySettingsScreen::OnPolicyClick() { Device::OpenUrl(MenuLinks::Load().termsOfService); }

void PrivacySettingsScreen::OnClose() { Close(); }

}  // namespace yumbo
