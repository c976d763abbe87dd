// Closes at once, so that the home page's show-up goes on until the real screen is built.
#pragma once

#include "framework/screens/IUIManagement.h"
#include "framework/screens/ScreenRegistry.h"

namespace yumbo {

class PlaceholderCrownRushScreen final : public FUIElement {
public:
    static constexpr const char* ScreenName = "CrownRushScreen";

    static void Register() {
        if (FSUIManagementConfig::Current().Find(ScreenName)) return;
        RegisterScreen<PlaceholderCrownRushScreen>(ScreenName, [](PlaceholderCrownRushScreen&) {});
    }

private:
    void Update() override { Screens().CloseAsync(ScreenName); }
};

}  // namespace yumbo
