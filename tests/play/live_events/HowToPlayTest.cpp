// The sheets that explain an event stand over the event's own screen, which must not show through them.
#include "engine/ui/Inspect.h"
#include "framework/screens/IUIManagement.h"
#include "play/live_events/LiveEventTest.h"

namespace yumbo {
namespace {

class HowToPlayTest : public LiveEventTest {};

TEST_F(HowToPlayTest, TheScreenBelowASheetDoesNotShowThrough) {
    struct Case {
        const char* event;
        const char* screen;
        const char* sheet;
    };
    // The names must match the game's own letter for letter, including "Toturial".
    for (const auto& [event, screen, sheet] : {Case{"KittyBank", "KittyBankScreen", "KittyBankToturialScreen"},
                                               {"SeasonPass", "SeasonPassScreen", "SeasonPassTutorialScreen"},
                                               {"TreasureHunt", "TreasureHuntScreen", "TreasureHuntTutorialScreen"}}) {
        SCOPED_TRACE(sheet);
        game.reset();
        LaunchWith({{event}}, 40);
        // Other popups may lie over the menu after the launch, so they are backed out of until the
        // event's button can be reached.
        BackOutUntil([&] { return game->CanTap(std::string("MainMenu/") + event); });
        Tap(std::string("MainMenu/") + event);
        Tap(std::string(screen) + "/Info");
        // Stops here if the sheet didn't open, since the labels of an uncovered screen would show
        // and the check below would mislead.
        ASSERT_EQ(TopScreen(), sheet);
        const Node& below = *Screens().ScreenCanvasRect().Find(screen);
        // Gives the sheet time to finish coming in, so the screen below is judged at rest.
        game->Wait(1.5);
        EXPECT_THAT(ui::LabelsShowingThrough(below, 0.01f), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace yumbo
