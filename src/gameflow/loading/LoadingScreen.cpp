/*
 * Decides what the loading screen shows and how long it stays. SetWinLoseState leaves the result
 * of a level where the next Init picks it up, and Init turns it into a range of slots, draws one
 * and sets the picture and text page from it. OnExit then fades the screen out.
 */
#include "gameflow/loading/LoadingScreen.h"

#include "engine/anim/Animation.h"
#include "engine/core/Local.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/popups/LevelNames.h"
#include "player/api/IRefreshProgress.h"
#include "presentation/api/ISpriteDataBase.h"
#include "presentation/api/SpriteCollection.h"

namespace yumbo {
namespace {

// Held outside the screen, because the static setter has no instance to store it in.
struct WinLoseState {
    bool won = false;
};

}  // namespace

void LoadingScreen::SetWinLoseState(bool won) { Local<WinLoseState>().won = won; }

void LoadingScreen::Init(bool isInGame) {
    // A win that led straight into the next level must not be celebrated when that one is left.
    const bool won = std::exchange(Local<WinLoseState>().won, false);
    // Entering a level takes precedence over a stored win, which has been used up by now either
    // way.
    const Slots slots = isInGame ? kMenuToGame : won ? kGameToMenuWin : kGameToMenuLose;
    // Draws slot 0 or 1 after a loss, 2 to 4 after a win, and 5 to 10 on the way into a level.
    const int slot = slots.first + Random::Range(0, slots.count);

    const SpriteCollection& sprites = Service<ISpriteDataBase>().LoadingSpriteCollection();
    _loadingImage->SetSprite(sprites[slot]);
    _scenery->SetSprite(sprites[kScenerySprite]);
    _logo->SetSprite(sprites[kLogoSprite]);
    for (int page = 0; page < kSlotCount; ++page) _textPages[page]->SetActive(page == slot);
}

Task<> LoadingScreen::OnExit() {
    // For a league player the screen keeps covering the switch until the league update is done.
    if (IsPlayerInLeague()) co_await Service<IRefreshProgress>().WaitForLeagueUpdate();
    _animation->Play(kLoadingHideClip);
    co_await Seconds(0.5);
}

}  // namespace yumbo
