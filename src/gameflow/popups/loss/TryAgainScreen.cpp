/*
 * Shows the outcome of a failed level and sends the player on. Entry sets the title, the sound and
 * the goals with their marks. Another try leads to the start popup or, without hearts, to the
 * out-of-lives screen, and every other way out quits to the menu.
 */
#include "gameflow/popups/loss/TryAgainScreen.h"

#include "board/api/IInputManager.h"
#include "board/api/ILevelManager.h"
#include "engine/ui/Image.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/PopupNames.h"
#include "gameflow/hud/GoalSprite.h"
#include "gameflow/popups/LevelNames.h"
#include "look/Text.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

Task<> TryAgainScreen::OnEnter() {
    const auto& profile = Service<IPlayerProfile>();
    Reshape(IsPlayerInLeague());
    _title->SetText(IsPlayerInLeague() ? LeagueLabel(profile.PlayerLeagueLevel())
                                       : LevelLabel(profile.GetCurrentLevel()));
    Service<IAudioManager>().StopCurrentLoopSource();
    PlaySound(EClipName::TryAgainScreen);
    ResetGoalPanel();
    co_return;
}

void TryAgainScreen::ResetGoalPanel() {
    const auto goals = Service<ILevelManager>().GetObjectives();
    // The slots are fixed in number, so a level with two goals fills slots 0 and 1 and hides the
    // others.
    for (size_t i = 0; i < _goalsImage.size(); ++i) {
        _goalsImage[i]->GetNode().SetActive(i < goals.size());
        if (i >= goals.size()) continue;
        _goalsImage[i]->SetSprite(GoalSprite(*goals[i]));
        // The same index serves both lists, because the layout builds a mark into each goal's
        // picture.
        _tickImage[i]->SetSprite(goals[i]->IsAchive() ? "ui/tick" : "ui/cross");
    }
}

Task<> TryAgainScreen::OnTryAgain() {
    Inputs().BroadcastInput(EInputEvent::RetryGameClick);
    co_await Close();
    // The hearts are counted after the closing, so one gained or lost in the meantime counts.
    Screens().ShowAsync(Service<IPlayerProfile>().HeartCount() > 0 ? LevelStartPopupName()
                                                                   : SCREEN_OUT_OF_LIVE_GAMEPLAY);
}

void TryAgainScreen::OnCloseScreen() {
    PlaySound(EClipName::CloseClick);
    // Shares the back key's way out and adds the click sound to it.
    OnCancelButtonClick();
}

void TryAgainScreen::OnCancelButtonClick() {
    Close();
    // The closing is not awaited: the quit event follows 0.2 seconds after the call, however far
    // the closing has come.
    Tasks().StartDelayTask(Bind(this, [] { Inputs().BroadcastInput(EInputEvent::QuitGamePlayClick); }), 0.2);
}

}  // namespace yumbo
