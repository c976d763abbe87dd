// Covers the switch between the menu and a level, in both directions, with a picture and a few words chosen at random.
#pragma once

#include <vector>

#include "framework/screens/FUIElement.h"
#include "gameflow/api/GameflowScreens.h"

namespace yumbo {

class Animation;
namespace ui {
class Image;
}

class LoadingScreen final : public FUIElement, public ILoadingScreen {
public:
    // Has the next loading screen out of a level show a winning picture.
    static void SetWinLoseState(bool won);

    void Init(bool isInGame) override;
    Task<> OnExit() override;

private:
    friend void LayOut(LoadingScreen& screen);

    // Pictures, text pages and the sprites of the loading collection share one numbering.
    struct Slots {
        int first;
        int count;
    };
    static constexpr Slots kGameToMenuLose{0, 2};
    static constexpr Slots kGameToMenuWin{2, 3};
    static constexpr Slots kMenuToGame{5, 6};
    static constexpr int kSlotCount = kMenuToGame.first + kMenuToGame.count;
    // The collection's last two sprites are on every loading screen.
    static constexpr int kScenerySprite = 11;
    static constexpr int kLogoSprite = 12;

    Ref<Animation> _animation;
    Ref<ui::Image> _scenery;
    Ref<ui::Image> _logo;
    Ref<ui::Image> _loadingImage;
    std::vector<Ref<Node>> _textPages;  // by slot
};

// Closes both this screen and the download screen.
inline constexpr const char* kLoadingHideClip = "LoadingHide";

}  // namespace yumbo
