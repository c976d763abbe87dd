/*
 * Fills the quit dialog on entry and handles its answers. Quitting pays the cost first, locks the
 * board, waits for the dialog to close and then retires the level; closing merely returns to it.
 */
#include "gameflow/popups/loss/QuitInGameScreen.h"

#include "board/api/IInputManager.h"
#include "engine/ui/Image.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IGameHUD.h"
#include "gameflow/popups/LevelNames.h"
#include "gameflow/popups/loss/SurrenderWarning.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

Task<> QuitInGameScreen::OnEnter() {
    Reshape(IsPlayerInLeague());
    ShowAchievements();
    co_return;
}

void QuitInGameScreen::ShowAchievements() {
    const bool atStake = SurrenderWarning::IsAnythingAtStake();
    // The showpiece and the warning stand in for each other, so exactly one of them is switched
    // on.
    _quitGameImage->SetActive(!atStake);
    const bool spendsLife = Service<IPlayerProfile>().SpendsLives();
    _quitPicture->SetSprite(Sprite(spendsLife ? "ui/broken_heart" : "ui/heart_unlimited"));
    _lifeWarning->SetActive(spendsLife);
    atStake ? _warning->ShowCrownAchievement() : _warning->Hide();
}

void QuitInGameScreen::OnCloseScreen() {
    Inputs().BroadcastInput(EInputEvent::GamePlayButtonsClick, std::string("close"));
    PlaySound(EClipName::CloseClick);
    Close();
}

// Sends the retire event alone, without PayForSurrender, which is why the streak survives this way
// out.
void QuitInGameScreen::RunOnQuit() { Inputs().BroadcastInput(EInputEvent::RetireGamePlayClick); }

Task<> QuitInGameScreen::OnQuit() {
    Inputs().BroadcastInput(EInputEvent::GamePlayButtonsClick, std::string("exit"));
    SurrenderWarning::PayForSurrender();
    // The board must not be played in the gaps between the popups that follow. Restarting or leaving frees it.
    Service<IGameHUD>().SetLockInput();
    // Retiring brings up the next popup, so this one has to be gone first.
    co_await Close();
    SurrenderWarning::Retire();
}

}  // namespace yumbo
