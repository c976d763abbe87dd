/*
 * Builds the tutorial exhibits in three ways. Some start a level and follow its tutorial for a
 * number of taps; others put a tiny level in place, let the bot win it and wait at home for the
 * tutorial to come. The last two are written out, one tapping Play and the other asking the
 * tutorial manager directly.
 */
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "board/api/GroupRules.h"
#include "board/data/LevelText.h"
#include "drive/Gallery.h"
#include "engine/scene/Assets.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/ITutorialManager.h"

namespace yumbo {
namespace {

constexpr double kSecondsToEaseIn = 0.6;
constexpr int kPatienceSeconds = 60;

// The level's tutorial after that many of its taps.
Exhibit InLevel(std::string name, int level, int taps) {
    const auto show = [=](Driver& game) {
        game.Start(level);
        // Each tap is left to settle before the next, so the tutorial has moved on when it is
        // followed again. "hammer-target" follows one tap in level 8, while "hammer" shows the
        // same level untouched.
        for (int tap = 0; tap < taps; ++tap) {
            game.FollowTutorial();
            game.Settle();
        }
        game.Wait(kSecondsToEaseIn);
    };
    return {"Tutorial-" + name, show, level};
}

// The tutorial that the home page shows after that level is won.
Exhibit AfterWin(std::string name, int level) {
    const auto show = [=](Driver& game) {
        // The goal and the row of reds both take their size from kSmallestGroup, so the board
        // holds just enough reds to meet the goal. The text must be added before Start asks for
        // that level.
        const std::vector<std::string_view> reds(kSmallestGroup, "r");
        Assets::Add(
            "leveldata", fmt::format("Level{}", level),
            ParseLevel(fmt::format("goal red {}\ngroup ? blue\nboard\n{} g g", kSmallestGroup, fmt::join(reds, " "))));
        game.Start(level);
        game.Bot();
        game.Tap("LevelCompletedScreen/Continue");
        ShowBusyHome(game);
        // Checks once a second and gives up when the tutorial is still not running after 60 waits.
        // Back is pressed at most once a second, so several open screens are closed over several
        // rounds.
        for (int second = 0; !game.IsTutorialRunning(); ++second) {
            if (second == kPatienceSeconds) throw DriveError("The tutorial does not come");
            // Live events have their say first.
            if (!game.OpenScreens().empty()) game.Press(Key::Back);
            game.Wait(1);
        }
        game.Wait(1);
        game.Settle();
    };
    return {"Tutorial-" + name, show, level};
}

}  // namespace

void AddTutorialExhibits(std::vector<Exhibit>& exhibits) {
    exhibits.push_back(InLevel("match", 1, 0));
    exhibits.push_back(InLevel("goals", 1, 1));
    exhibits.push_back(InLevel("rocket", 2, 1));
    exhibits.push_back(InLevel("hammer", 8, 0));
    exhibits.push_back(InLevel("hammer-target", 8, 1));
    exhibits.push_back(InLevel("longest-card", 71, 0));
    exhibits.push_back(AfterWin("stars", 2));
    exhibits.push_back(AfterWin("level-chest", 9));
    exhibits.push_back(AfterWin("daily", 33));
    exhibits.push_back({"Tutorial-boosts",
                        [](Driver& game) {
                            game.Tap("MainMenu/Play");
                            game.Wait(1);
                        },
                        6});
    exhibits.push_back({"Tutorial-piggy-bank", [](Driver& game) {
                            ShowBusyHome(game);
                            Service<ITutorialManager>().ShowEventTutorial(ETutorialEvent::KittyBank,
                                                                          "KittyBankTutorial", {}, 0);
                            game.Wait(2);
                        }});
}

}  // namespace yumbo
