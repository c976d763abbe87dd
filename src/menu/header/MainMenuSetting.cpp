/*
 * Answers a tap with a spin of the gear, then opens the settings unless they are already listed.
 */
#include "menu/header/MainMenuSetting.h"

#include "engine/anim/Animation.h"
#include "engine/core/Wait.h"
#include "engine/scene/Node.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"

namespace yumbo {

Task<> MainMenuSetting::OnClickSetting() {
    constexpr const char* kScreen = "SettingMainMenuScreen";
    GetNode().Require<Animation>().Play("PressSettingButton");
    // Shows a third of the 0.3 second spin before the screen comes up.
    co_await Seconds(0.1f);
    // A double tap arrives here twice.
    if (Screens().IsScreenInList(kScreen)) co_return;
    PlaySound(EClipName::ButtonClick);
    co_await Screens().ShowAsync(kScreen);
}

}  // namespace yumbo
