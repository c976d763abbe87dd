// What the whole game needs of the framework: its content at start-up, canvases that fit, and timers that come back.
#include "board/cubes/Bead.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/IEventManager.h"
#include "framework/pools/FSObjectsPoolConfig.h"
#include "framework/pools/IObjectsPool.h"
#include "framework/screens/IUIManagement.h"
#include "play/level_flow/LevelFlowTest.h"
#include "support/Strays.h"

namespace yumbo {
namespace {

using FrameworkPlayTest = LevelFlowTest;

TEST_F(FrameworkPlayTest, AColdStartFindsEveryBundlePoolAndScreen) {
    Launch();
    EXPECT_TRUE(game->CanTap("MainMenu/Play"));
    game->Wait(5);
    // Goes through the configured pools, so one added later is covered too. Those marked as not
    // made at start-up are left out.
    for (const auto& pool : FSObjectsPoolConfig::Current().Value())
        if (!pool.dontInstantiateAtStartup) Pools().DeactivatePool(pool.name);
    while (!Screens().CreateScreens()) continue;

    // These are pieces of logged messages, matched as spelled. Correcting the spelling here alone
    // would make the checks pass without finding anything.
    for (const char* complaint : {"dose not exist", "from bundle(", "is not contains", "Can't ", "can't be find"})
        EXPECT_FALSE(Logged(complaint)) << complaint;
}

TEST_F(FrameworkPlayTest, PopupsFitAnOrdinaryAndATallWindow) {
    // The taller window must give more weight to height: 0.6 at 2340 against 0.4 at 1920, with the
    // same width.
    for (auto [height, weight] : {std::pair{1920, 0.4f}, {2340, 0.6f}}) {
        // The running game is destroyed before the next one is launched with another window size.
        game.reset();
        Launch({.size = {1080, height}, .level = kLevel, .server = "none"});
        for (const char* opener : {"MainMenu/Settings", "MainMenu/Play"}) {
            SCOPED_TRACE(fmt::format("{} at {}", opener, height));
            TapAndSettle(opener);
            game->Wait(1);
            Node& canvas = Screens().ScreenCanvasRect();
            EXPECT_FLOAT_EQ(canvas.Require<ui::Canvas>().MatchWidthOrHeight(), weight);

            const Rect window = ui::RectOf(canvas).WorldRect();
            const auto buttons = canvas.GetAllInChildren<ui::Button>(false);
            // Without this, a popup with no buttons would pass, as the loop below would have
            // nothing to check.
            EXPECT_FALSE(buttons.empty());
            for (ui::Button* button : buttons) {
                const Rect rect = ui::RectOf(button->GetNode()).WorldRect();
                // Two opposite corners are enough, since an upright rectangle lies inside another
                // when both its lowest and highest points do.
                EXPECT_TRUE(window.Contains(rect.min) && window.Contains(rect.max)) << button->GetNode().Name();
            }
            // Closes the popup, so the next opener on the main menu can be tapped.
            Back();
        }
    }
}

TEST_F(FrameworkPlayTest, AfterASkippedBonusCubesFallHintsAppearAndLivesReturn) {
    // Early enough that no winning streak plants boosts in the second level.
    LaunchAt(14, Board(12, true));
    PlayFromMenu();
    // So that the life timer is still running when the skip drops every task.
    Profile().RemoveHeart(2);
    game->TapCell({1, 1});
    game->WaitUntil([&] { return game->CanTap("GameHUD/Skip"); }, "the bonus");
    game->Tap("GameHUD/Skip");
    TapAndSettle("LevelCompletedScreen/Close");
    WaitForMenu();

    int ticks = 0;
    // The callback refers to a local variable, so it has to be removed before the test ends, and
    // it is kept in a variable so that the same one can be passed to both calls.
    const Callback<int, int> countTick = Unowned([&](int, int) { ++ticks; });
    Events().ListenToEvent(ETypeEvent::UpdateHeartTimer, countTick);
    game->Wait(5);
    Events().RemoveEventListener(ETypeEvent::UpdateHeartTimer, countTick);
    // Five seconds of one tick each, less one that may fall outside the wait.
    EXPECT_GE(ticks, 4);

    PlayFromMenu();
    game->TapCell({1, 2});
    game->Settle();
    // The second level starts with 12 moves again and the tap spends one; nothing is left over
    // from the skipped level.
    EXPECT_EQ(Level().RemainMove(), 11);
    const BoardView board = BoardView::Capture().value();
    // After the move, every cell holds something, so cubes did fall into the gaps.
    for (const CellView& cell : board.cells) EXPECT_TRUE(cell.inside);
    const auto isHinted = [](const Bead* cube) { return cube->GetAnimation().IsPlaying(Bead::HINT_ANIMATION_NAME); };
    // Any cube will do, as refills make it unknown where the next move lies.
    game->WaitUntil([&] { return std::ranges::any_of(AllActive<Bead>(), isHinted); }, "a hint", 20);
}

}  // namespace
}  // namespace yumbo
