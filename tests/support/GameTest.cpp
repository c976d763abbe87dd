#include "support/GameTest.h"

#include "engine/ui/Inspect.h"

namespace yumbo {

void GameTest::Launch(DriveOptions options) {
    game.emplace(std::move(options));
    game->ReachHome();
}

void GameTest::TapAndSettle(const std::string& widget) {
    constexpr int kPatienceFrames = 20 * 60;
    for (int frame = 0; frame < kPatienceFrames && !game->CanTap(widget); ++frame) game->Frame();
    game->Tap(widget);
    game->Settle();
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

}  // namespace yumbo
