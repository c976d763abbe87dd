#include "standins/DeviceStandIns.h"

#include "framework/screens/ScreenRegistry.h"
#include "standins/ads/TestAdScreen.h"
#include "standins/dialog/StandInDialog.h"

namespace yumbo {

void RegisterDeviceStandIns() {
    RegisterScreen<TestAdScreen>(TestAdScreen::ScreenName, TestAdScreen::LayOut);
    RegisterScreen<StandInDialog>(StandInDialog::ScreenName, [](StandInDialog&) {});
}

}  // namespace yumbo
