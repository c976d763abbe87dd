// The whole game under the driver.
//
//     Launch({.level = 20});
//     game->Tap("MainMenu/Settings");
#pragma once

#include <optional>

#include "drive/Driver.h"
#include "support/LogCheckedTest.h"

namespace yumbo {

class GameTest : public LogCheckedTest {
protected:
    // Starts the game and clears the home page of whatever opens by itself.
    void Launch(DriveOptions options = {});

    // Waits until the widget is within reach, taps it, and lets the game settle.
    void TapAndSettle(const std::string& widget);
    void WaitForScreen(const std::string& name, double timeoutSeconds = 30);
    // Empty when none is open.
    std::string TopScreen() const;
    // Whether a label on the screen holds this text.
    static bool Shows(const std::string& fragment);

    std::optional<Driver> game;
};

}  // namespace yumbo
