// FrameworkTest with the two canvases and the screen manager running, but no main menu and no heads-up display.
// Register the screens under test, then show them: `auto screen = Await(Screens().ShowAsync<QuitScreen>("Quit"))`.
#pragma once

#include "engine/ui/Canvas.h"
#include "framework/screens/IUIManagement.h"
#include "support/FrameworkTest.h"

namespace yumbo {

class ScreensTest : public FrameworkTest {
protected:
    ScreensTest();

    // Runs the frame in which the key arrives. It reaches a screen only after InstantiateMainScreens.
    void PressBack();

    ui::Canvas& mainCanvas;
    ui::Canvas& screenCanvas;
    Node& backdrop;
};

}  // namespace yumbo
