/*
 * Takes an episode screen from opening to leaving. Entering undoes what the last exit left, a
 * faded page and a disabled button, and OnClose shows the main menu once the screen has closed.
 */
#include "menu/episodes/EpisodeScreen.h"

#include "engine/anim/Tween.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IVantoGameManager.h"

namespace yumbo {
namespace {

constexpr const char* kContent = "Page";
constexpr float kExitSeconds = 0.3f;

}  // namespace

Task<> EpisodeScreen::OnAreaEnter() {
    _closeButton->SetInteractable(true);
    GetNode().FindDeep(kContent)->SetOpacity(1);
    co_return;
}

Task<> EpisodeScreen::OnAreaExit() { co_await Tween::Fade(*GetNode().FindDeep(kContent), 0, kExitSeconds).Finished(); }

// A popup above it may close all screens, which would leave an empty window.
void EpisodeScreen::OnAreaForceExit() {
    if (Service<IVantoGameManager>().GameState() == EGameState::Home) Screens().ShowMainMenu();
}

Task<> EpisodeScreen::OnClose() {
    // The button doubles as the sign that the screen is leaving, so a second press or the back key
    // ends here.
    if (!_closeButton->Interactable()) co_return;
    PlaySound(EClipName::ButtonClick);
    _closeButton->SetInteractable(false);
    co_await Close();
    Screens().ShowMainMenu();
}

}  // namespace yumbo
