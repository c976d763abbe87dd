// A main menu that remembers its notices and how often it got the back key.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/screens/FUIElement.h"
#include "menu/api/IMainMenuManagement.h"

namespace yumbo {

// Stands in for the real menu in tests by keeping back key presses and notifications in public
// fields. Notices are stored in the order they arrive, repeats included, each with its place. The
// other popups leave no trace, so a test cannot tell from this object whether one was shown, and
// the lock calls do not stop the counting.
struct FakeMainMenu : FUIElement, IMainMenuManagement {
    using Notice = std::pair<std::string, MessagePopUpPlace>;

    void OnCancelButtonClick() override { ++backPresses; }
    void PopUpNotification(const std::string& message, MessagePopUpPlace place) override {
        notices.emplace_back(message, place);
    }

    float BaseAspect() const override { return 1; }
    void AdjustAspect(Node&) override {}
    std::string MarketUnit() const override { return {}; }
    void ShowNoServerPopup() override {}
    void ShowNoInternetPopup() override {}
    void ShowTryAgianPopup() override {}
    void ShowHttpErrorPopup(HttpStatusCode) override {}
    void SetLockInput() override {}
    void SetUnlockInput() override {}
    void ResetInputLock() override {}
    void SetBackButtonLock(bool) override {}

    std::vector<Notice> notices;
    int backPresses = 0;
};

}  // namespace yumbo
