#include "drive/Gallery.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/ITutorialManager.h"

namespace yumbo {
namespace {

constexpr double kSecondsToEaseIn = 0.6;

// The level's tutorial after that many of its taps.
Exhibit InLevel(std::string name, int level, int taps) {
    const auto show = [=](Driver& game) {
        game.Start(level);
        for (int tap = 0; tap < taps; ++tap) {
            game.FollowTutorial();
            game.Settle();
        }
        game.Wait(kSecondsToEaseIn);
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
    exhibits.push_back({"Tutorial-boosts",
                        [](Driver& game) {
                            game.Tap("MainMenu/Play");
                            game.Wait(1);
                        },
                        6});
    exhibits.push_back({"Tutorial-piggy-bank", [](Driver& game) {
                            Service<ITutorialManager>().ShowEventTutorial(ETutorialEvent::KittyBank,
                                                                          "KittyBankTutorial", {}, 0);
                            game.Wait(2);
                        }});
}

}  // namespace yumbo
