// Opens the privacy policy and the terms of service in the browser. It takes the place of the settings screen, and its
// close button, the one way out, gives it back.
#pragma once

#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class PrivacySettingsScreen final : public MenuPopup {
public:
    static constexpr const char* SCREEN_NAME = "PrivacySettingsScreen";

private:
    friend void LayOut(PrivacySettingsScreen& screen);

    void OnPrivacyClick();
    void OnPolicyClick();
    void OnClose();
};

}  // namespace yumbo
