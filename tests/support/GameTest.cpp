/*
 * Plays the whole game through one Driver, which Launch creates and the waits and taps need, so a
 * test calls Launch first. Taps go either by widget name through the driver, or straight at a
 * node's place on the screen, which also reaches widgets that are still held back.
 */
#include "support/GameTest.h"

#include <fmt/format.h>

#include "engine/core/Device.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Control.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/RectTransform.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IVantoGameManager.h"
#include "support/SmallestMove.h"

namespace yumbo {

void GameTest::Launch(DriveOptions options) {
    game.emplace(std::move(options));
    game->ReachHome();
}

void GameTest::TapAndSettle(const std::string& widget) {
    // Steps at most 1200 frames; if the widget is still out of reach then, the tap is tried all
    // the same.
    constexpr int kPatienceFrames = 20 * 60;
    for (int frame = 0; frame < kPatienceFrames && !game->CanTap(widget); ++frame) game->Frame();
    game->Tap(widget);
    game->Settle();
}

// The goal and the group on the board both follow kSmallestGroup, so the one tap at 1 1 is enough
// for any value of it.
void GameTest::WinAndGoHome() {
    game->StartText(fmt::format("moves 2\nstars 1 2 3\ngoal red {}\ngroup ? red blue green\nboard at 1 1\n{}\n{} b\n",
                                kSmallestGroup, Checkered(kSmallestGroup + 1, 1), SmallestGroup("r")));
    game->TapCell({1, 1});
    WaitForScreen("LevelCompletedScreen");
    game->WaitUntil([&] { return game->CanTap("LevelCompletedScreen/Continue"); }, "the level's result");
    game->Tap("LevelCompletedScreen/Continue");
    const auto& root = Service<IVantoGameManager>();
    game->WaitUntil([&] { return root.GameState() == EGameState::Home; }, "the main menu");
}

void GameTest::BackOutUntil(const std::function<bool()>& isThere) {
    constexpr int kMostTries = 60;
    for (int tries = 0; tries < kMostTries && !isThere(); ++tries) {
        // With no screen open, Back is not pressed and the loop only waits, so the condition can
        // still come true by itself within the 60 half seconds.
        if (!TopScreen().empty()) game->Press(Key::Back);
        game->Wait(0.5);
    }
    // A failed ASSERT leaves only this method; the calling test goes on.
    ASSERT_TRUE(isThere()) << "Backed out " << kMostTries << " times, and what was looked for is not there; on top: \""
                           << TopScreen() << '"';
}

void GameTest::WaitForScreen(const std::string& name, double timeoutSeconds) {
    game->WaitUntil([&] { return TopScreen() == name; }, name, timeoutSeconds);
}

std::string GameTest::TopScreen() const {
    const auto screens = game->OpenScreens();
    return screens.empty() ? "" : screens.back();
}

bool GameTest::Shows(const std::string& fragment) {
    return std::ranges::any_of(ui::VisibleTexts(),
                               [&](const std::string& text) { return text.find(fragment) != std::string::npos; });
}

Node& GameTest::OnScreenCanvas(const std::string& widget) {
    const auto slash = widget.find('/');
    Node* screen = Node::FindWithTag("ScreenCanvas")->Find(widget.substr(0, slash));
    Node* button = screen ? screen->FindDeep(widget.substr(slash + 1)) : nullptr;
    if (!button) throw DriveError("No " + widget + " is on the screen canvas");
    return *button;
}

void GameTest::TapTheMiddleOf(Node& node) {
    // Flips the vertical axis for TapAt: on a screen 1000 high, a y of 300 becomes 700.
    const Vec2 point = Camera::MainWorldToScreen().Apply(ui::RectOf(node).WorldCenter());
    game->TapAt({point.x, Device::ScreenSize().y - point.y});
}

int GameTest::TapWhileComingIn(const std::string& widget) {
    constexpr int kMostTaps = 120;
    Node& button = OnScreenCanvas(widget);
    const auto& control = button.Require<ui::Control>();
    int taps = 0;
    for (; taps < kMostTaps && control.IsHeldBack(); ++taps) TapTheMiddleOf(button);
    // The place is taken once the taps end and compared one frame later, so any movement left
    // shows as a difference.
    const Rect live = ui::RectOf(button).WorldRect();
    game->Frame();
    if (ui::RectOf(button).WorldRect() != live) ADD_FAILURE() << widget << " takes taps before it stands still";
    return taps;
}

void GameTest::TapAtAQuickPace(const std::string& widget, double seconds) {
    Node& button = OnScreenCanvas(widget);
    // For one second this makes six taps, at 0, 0.18 and so on up to 0.9.
    for (double tapped = 0; tapped < seconds; tapped += kQuickTaps) {
        TapTheMiddleOf(button);
        game->Wait(kQuickTaps - 2 * VirtualClock::kFrame);
    }
}

}  // namespace yumbo
