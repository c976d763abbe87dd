/*
 * Wins three easy levels in a row and follows the crown rush popup after each: where its slider
 * comes to rest, and which crown the analytics log records once the player continues.
 */
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/ui/Slider.h"
#include "framework/screens/IUIManagement.h"
#include "play/live_events/LiveEventTest.h"

namespace yumbo {
namespace {

using CrownRushTest = LiveEventTest;

TEST_F(CrownRushTest, ThreeStraightWinsRunTheSliderFromCrownToCrown) {
    LaunchWith({}, 25);
    for (int crown = 1; const float position : {0.122f, 0.458f, 0.859f}) {
        Win();
        WaitForPopup("CrownRushScreen");
        game->Wait(2);
        EXPECT_NEAR(Screens().ScreenCanvasRect().Find("CrownRushScreen")->GetInChildren<ui::Slider>()->Value(),
                    position, 0.005);
        Tap("CrownRushScreen/Continue");
        // The crown number goes up each round, "Lvl 1" to "Lvl 3", so a line logged earlier can't
        // satisfy a later check.
        EXPECT_THAT(files::Read(Device::DataFolder() / "analytics/app.jsonl").value_or(""),
                    testing::HasSubstr(fmt::format(R"("CRStatus":"Lvl {}")", crown++)));
        ExpectMenuBack();
    }
}

}  // namespace
}  // namespace yumbo
