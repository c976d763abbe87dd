// The whole game under the driver.
//
//     Launch({.level = 20});
//     game->Tap("MainMenu/Settings");
#pragma once

#include <functional>
#include <optional>

#include "drive/Driver.h"
#include "engine/scene/Node.h"
#include "support/LogCheckedTest.h"

namespace yumbo {

class GameTest : public LogCheckedTest {
protected:
    // Starts the game and clears the home page of whatever opens by itself.
    void Launch(DriveOptions options = {});

    // Waits until the widget is within reach, taps it, and lets the game settle.
    void TapAndSettle(const std::string& widget);
    void WaitForScreen(const std::string& name, double timeoutSeconds = 30);
    // Wins a level of one tap and comes home, where the home page shows what follows a win.
    void WinAndGoHome();
    // Backs out of whatever else is open until the condition holds.
    void BackOutUntil(const std::function<bool()>& isThere);
    // Empty when none is open.
    std::string TopScreen() const;
    // Whether a label on the screen holds this text.
    static bool Shows(const std::string& fragment);
    // Taps the widget, "<Screen>/<Name>" on the screen canvas, wherever it is, for as long as it is held back while its
    // screen comes in, and gives the number of taps. It fails the test if the widget takes taps before it has come to
    // rest.
    int TapWhileComingIn(const std::string& widget);
    // Taps it so, a tap every kQuickTaps seconds, as long as that.
    void TapAtAQuickPace(const std::string& widget, double seconds);
    // The time between the taps of a quick player, in seconds.
    static constexpr double kQuickTaps = 0.18;

    std::optional<Driver> game;

private:
    static Node& OnScreenCanvas(const std::string& widget);
    void TapTheMiddleOf(Node& node);
};

}  // namespace yumbo
