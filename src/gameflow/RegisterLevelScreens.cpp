/*
 * Registers the screens around a level under the names by which they are shown, each with the
 * function that lays it out. It also adds the template of the skip panel and the pool of gameplay
 * popups. Nothing is shown from here.
 */
#include "gameflow/RegisterLevelScreens.h"

#include "engine/scene/Assets.h"
#include "framework/pools/PoolRegistry.h"
#include "framework/screens/ScreenRegistry.h"
#include "gameflow/api/PopupNames.h"
#include "gameflow/hud/achievements/GameplayPopupView.h"
#include "gameflow/hud/overlays/SkipEndLevelAnimation.h"
#include "gameflow/loading/DownloadScreen.h"
#include "gameflow/loading/LoadingScreen.h"
#include "gameflow/popups/loss/OutOfMoveScreen.h"
#include "gameflow/popups/loss/QuitInGameScreen.h"
#include "gameflow/popups/loss/RetryQuitScreen.h"
#include "gameflow/popups/loss/TryAgainScreen.h"
#include "gameflow/popups/offers/BuyPowerUpScreen.h"
#include "gameflow/popups/offers/NewPowerupScreen.h"
#include "gameflow/popups/offers/OutOfLivesScreen.h"
#include "gameflow/popups/start/LevelStartPopup.h"
#include "gameflow/popups/start/StartPlayScreen.h"
#include "gameflow/popups/win/LevelCompletedScreen.h"
#include "presentation/animation/AnimationManagement.h"
#include "presentation/effects/EffectKit.h"

namespace yumbo {
namespace {

// LayOut is chosen by the concrete screen type, so a new screen needs an overload of its own or
// this does not compile. The name may differ from the class: LeaguePlayScreen goes under
// "LeagueScreen".
template <class Screen>
void Register(const char* name) {
    RegisterScreen<Screen>(name, [](Screen& screen) { LayOut(screen); });
}

}  // namespace

void RegisterLevelScreens() {
    Register<LoadingScreen>(LoadingScreen::ScreenName);
    Register<DownloadScreen>(DownloadScreen::ScreenName);

    Register<PlayScreen>(PLAY_SCREEN);
    Register<LeaguePlayScreen>(LEAGUE_PLAY_SCREEN);
    Register<StartPlayScreen>(StartPlayScreen::ScreenName);
    Register<LevelCompletedScreen>(LevelCompletedScreen::SCREEN_NAME);

    Register<OutOfMoveScreen>(OutOfMoveScreen::NAME_SCREEN);
    Register<TryAgainScreen>(TryAgainScreen::SCREEN_NAME);
    Register<QuitInGameScreen>(QUIT_GAMEPLAY_SCREEN);
    Register<RetryQuitScreen>(RetryQuitScreen::NAME_SCREEN);

    // One class serves two names, so the lives popup of a level and that of the main menu are
    // separate entries with the same layout.
    Register<OutOfLivesScreen>(SCREEN_OUT_OF_LIVE_GAMEPLAY);
    Register<OutOfLivesScreen>(SCREEN_OUT_OF_LIVE_MAINMENU);
    Register<BuyPowerUpScreen>(BuyPowerUpScreen::ScreenName);
    Register<NewPowerupScreen>(NewPowerupScreen::ScreenName);

    // The panel is a template, not a screen: its builder adds the component to the node it is
    // given and lays out that component.
    Assets::AddTemplate(AnimationManagement::ANIMATION_BUNDLE_NAME, AnimationManagement::SKIP_END_LEVEL_ANIMATION,
                        [](Node& node) { LayOut(node.Add<SkipEndLevelAnimation>()); });
    RegisterPool({.bundle = PARTICLE_BUNDLE_NAME, .name = GameplayPopupView::kPoolName, .count = 4},
                 GameplayPopupView::Build);
}

}  // namespace yumbo
