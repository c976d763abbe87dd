#include "bench/Scenes.h"

#include <fmt/core.h>

namespace yumbo::bench {
namespace {

constexpr double kSecondsToLeave = 4;

constexpr const char* kFullBoard = R"(
moves 30
stars 6000 14000 22000
goal red {}
goal Lego 2
group ? red blue green yellow purple
key C Cube:red
key L Lego
key O Ball
key G Gum
key P Pumpkin

board
?  ?  ?  ?  ?  ?  ?  ?  ?
?  O  ?  ?  P  ?  ?  O  ?
?  ?  ?~ ?  ?  ?  ?~ ?  ?
?  H  ?  ?  ?  ?  ?  B  ?
?  ?  ?  ?  C  C  ?  ?  ?
?  ?  G  ?  ?  ?  G  ?  ?
?  ?~ ?  ?  V  ?  ?  ?~ ?
?! r  r  ?  ?  ?  r  r  ?!
L  ?  ?  O  ?  P  ?  ?  L
)";

}  // namespace

void StartFullBoard(Driver& game, int redsToCollect) { game.StartText(fmt::format(kFullBoard, redsToCollect)); }

void JoinCubes(Driver& game) {
    game.TapCell({5, 5});
    game.Settle();
}

void PlayLevel(Driver& game, int level) {
    game.Start(level);
    if (!game.Bot().won) return;
    constexpr const char* kContinue = "LevelCompletedScreen/Continue";
    game.WaitUntil([&] { return game.CanTap(kContinue); }, kContinue);
    game.Tap(kContinue);
    game.Wait(kSecondsToLeave);
    // The first few levels lead straight into the next.
    if (!game.IsInLevel()) game.ReachHome();
}

}  // namespace yumbo::bench
