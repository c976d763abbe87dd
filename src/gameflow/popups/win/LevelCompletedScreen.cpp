/*
 * Presents a won level. OnEnter fills in title, goals and score with the buttons off, waits, plays
 * the stars and only then lets the player go on. Both buttons close the popup first and then
 * broadcast an input event, which decides where the game goes next.
 */
#include "gameflow/popups/win/LevelCompletedScreen.h"

#include "board/api/IInputManager.h"
#include "board/api/ILevelManager.h"
#include "board/api/IScoreManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/hud/GoalSprite.h"
#include "gameflow/loading/LoadingScreen.h"
#include "gameflow/popups/LevelNames.h"
#include "look/Text.h"
#include "market/api/IChestManager.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/IAnimationManagement.h"

namespace yumbo {
namespace {

constexpr float kSecondsBeforeStars = 0.4f;
// Long enough for the whole star clip: the third star starts at 0.64 seconds, lands at 0.84 and
// settles at 0.98.
constexpr float kSecondsOfStars = 1.2f;
// Up to this level, one follows the other without a visit to the menu.
constexpr int kLastContinuousLevel = 2;

}  // namespace

void LevelCompletedScreen::Initialization() {
    Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &LevelCompletedScreen::Onlocalize));
}

Task<> LevelCompletedScreen::OnEnter() {
    // Kept in a member because Onlocalize needs it, both below and whenever the language changes
    // later.
    _isLeague = Service<ILevelManager>().IsLeague();
    Reshape(_isLeague);
    Onlocalize();
    SetButtonInteraction(false);
    // Clears the stars of an earlier win, which would otherwise show during the first wait.
    DisableStars();
    ResetObjectiveIcons();
    _scoreText->Set(look::Grouped(Service<IScoreManager>().ScoreValue()));

    co_await Seconds(kSecondsBeforeStars);
    // The stars that the level earned: the first level's count for nothing, so it shows none.
    ActiveRequireStar(Service<IChestManager>().LevelEarnedStars());
    // The earned stars must be active by now, since the clip's landing events skip inactive ones.
    _starsAnimation->Play();
    co_await Seconds(kSecondsOfStars);
    SetButtonInteraction(true);
    LoadingScreen::SetWinLoseState(true);
}

Task<> LevelCompletedScreen::OnExit() {
    Service<IAnimationManagement>().DeactivatePanels();
    co_return;
}

// The profile has moved on to the next level by now.
void LevelCompletedScreen::Onlocalize() {
    // After a win on level 1 the profile says 2, so one is taken off. The league level comes from
    // the level manager and needs no such step.
    _title->SetText(_isLeague ? LeagueLabel(Service<ILevelManager>().LastPlayedLeagueLevel())
                              : LevelLabel(Service<IPlayerProfile>().GetCurrentLevel() - 1));
}

void LevelCompletedScreen::ResetObjectiveIcons() {
    // Everything is hidden first, as the loop below only turns on the icons of goals this level
    // has.
    for (const auto& image : _objectiveImages) image->GetNode().SetActive(false);
    for (const IObjective* goal : Service<ILevelManager>().GetObjectives()) {
        // A goal picks its icon by its own index, not by its place in the list; `at` throws if the
        // layout made no such icon.
        ui::Image& image = *_objectiveImages.at(goal->Index());
        image.SetSprite(GoalSprite(*goal));
        image.GetNode().SetActive(true);
    }
}

void LevelCompletedScreen::ActiveRequireStar(int earnedStars) {
    // Two earned stars light indexes 0 and 1; zero turns all of them off.
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->SetActive(i < earnedStars);
}

Task<> LevelCompletedScreen::OnContinueButtonClick() {
    co_await Close();
    // After level 1 the current level is 2, so play goes on. After level 2 it is 3, and the player
    // leaves the level.
    const bool goesOn = Service<IPlayerProfile>().GetCurrentLevel() <= kLastContinuousLevel;
    Inputs().BroadcastInput(goesOn ? EInputEvent::LoadNextLevelContinuously : EInputEvent::QuitGamePlayClick);
}

Task<> LevelCompletedScreen::OnCloseButtonClick() {
    PlaySound(EClipName::CloseClick);
    co_await Close();
    Inputs().BroadcastInput(EInputEvent::QuitGamePlayClick);
}

}  // namespace yumbo
