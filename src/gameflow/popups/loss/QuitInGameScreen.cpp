#include "gameflow/popups/loss/QuitInGameScreen.h"

#include "board/api/IInputManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/popups/LevelNames.h"
#include "gameflow/popups/loss/SurrenderWarning.h"

namespace yumbo {

Task<> QuitInGameScreen::OnEnter() {
    Reshape(IsPlayerInLeague());
    ShowAchievements();
    co_return;
}

void QuitInGameScreen::ShowAchievements() {
    const bool atStake = SurrenderWarning::IsAnythingAtStake();
    _quitGameImage->SetActive(!atStake);
    atStake ? _warning->ShowCrownAchievement() : _warning->Hide();
}

void QuitInGameScreen::OnCloseScreen() {
    Inputs().BroadcastInput(EInputEvent::GamePlayButtonsClick, std::string("close"));
    PlaySound(EClipName::CloseClick);
    Close();
}

void QuitInGameScreen::RunOnQuit() { Inputs().BroadcastInput(EInputEvent::RetireGamePlayClick); }

Task<> QuitInGameScreen::OnQuit() {
    Inputs().BroadcastInput(EInputEvent::GamePlayButtonsClick, std::string("exit"));
    SurrenderWarning::PayForSurrender();
    // The board must not be played in the gaps between the popups that follow. Restarting or leaving frees it.
    Service<IGameHUD>().SetLockInput();
    co_await Close();
    SurrenderWarning::Retire();
}

}  // namespace yumbo
