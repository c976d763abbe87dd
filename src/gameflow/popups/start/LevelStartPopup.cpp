/*
 * Runs the popup before a level, both in the menu and inside a level, with the game state choosing
 * the path. Play in the menu puts up the loading picture and broadcasts the start a second later;
 * in a level it broadcasts the reset at once. _isRefreshBoostSelection links one visit to the
 * next: Play and Close set it, so the next entry resets the tiles, while a tile about to open the
 * purchase screen clears it. Subclasses write the texts and may refuse input.
 */
#include "gameflow/popups/start/LevelStartPopup.h"

#include "board/api/IInputManager.h"
#include "engine/core/Wait.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/GameflowScreens.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "gameflow/popups/LevelNames.h"
#include "gameflow/popups/start/PlayScreenBoostSelection.h"
#include "look/Text.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Unlocks.h"

namespace yumbo {
namespace {

constexpr const char* LOCK_BOOST = "KeepOnDoingSomethingGood";
constexpr const char* CONTINUE_BOOST = "TakeItFromYou";
constexpr float kLoadingPictureSeconds = 1;
constexpr float kUnwonCrownOpacity = 0.3f;

EGameState GameState() { return Service<IVantoGameManager>().GameState(); }

}  // namespace

void LevelStartPopup::Initialization() {
    // Each tile gets a callback that clears the flag just before its purchase screen opens.
    for (const auto& boost : _boosts) boost->Initialization(Bind(this, [this] { _isRefreshBoostSelection = false; }));
    Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &LevelStartPopup::SetLevelLable));
}

Task<> LevelStartPopup::OnEnter() {
    ShowCrownRush();
    if (_isRefreshBoostSelection) ResetBoosts();
    SetLevelLable();
    co_return;
}

void LevelStartPopup::ShowCrownRush() {
    // While loading, the strip is left as it was.
    if (GameState() == EGameState::Loading) return;
    // Inside a level the streak has just been lost.
    const int streak = GameState() == EGameState::Home ? Service<IPlayerProfile>().CrownRushLevel() : -1;
    // A streak of -1 stands for no streak to show; 0 already shows the strip.
    _crownRushStrip->SetActive(streak >= 0);
    // With a streak of 0, crown 0 is fully lit, crown 1 loses its cover to reveal the mark
    // beneath, and crown 2 is faint. From a streak of 2 on, all three are lit and none is
    // uncovered.
    for (int i = 0; i < std::ssize(_crownRush); ++i) {
        _crownRush[i]->SetActive(i != streak + 1);
        _crownRush[i]->Child(0).SetOpacity(i <= streak ? 1 : kUnwonCrownOpacity);
    }
}

void LevelStartPopup::ResetBoosts() {
    for (const auto& boost : _boosts) boost->SetData();
}

// This selects and never toggles, so a boost that is already on stays on. With none left it takes
// the same way to the purchase screen as a tap.
void LevelStartPopup::SelectBoost(EBoostType boostType) { _boosts.at(static_cast<size_t>(boostType))->OnSelect(); }

Task<> LevelStartPopup::OnPlayButtonClick() {
    if (!TakesInput()) co_return;
    _isRefreshBoostSelection = true;
    // Has to come before the first wait, during which another tap could arrive.
    SetButtonInteraction(false);
    if (GameState() == EGameState::Home) {
        Service<IPlayerProfile>().SetCrownRushResetFlag();
        co_await Seconds(0.1);
        // After a double tap, a second picture would never be taken down.
        if (Screens().IsScreenInList(ILoadingScreen::ScreenName)) co_return;
        (co_await Screens().ShowAsync<ILoadingScreen>(ILoadingScreen::ScreenName))->Init(true);
        // RunPlayGame reads the game state anew when the delay ends, and broadcasts nothing unless
        // it is Home or GamePlay.
        Tasks().StartDelayTask(Bind(this, &LevelStartPopup::RunPlayGame), kLoadingPictureSeconds);
    } else {
        RunPlayGame();
    }
    co_await Close();
}

void LevelStartPopup::RunPlayGame() {
    if (GameState() == EGameState::Home) {
        Inputs().BroadcastInput(EInputEvent::StartLoadGameClick);
    } else if (GameState() == EGameState::GamePlay) {
        Inputs().BroadcastInput(EInputEvent::OnGameResetClick);
    }
}

Task<> LevelStartPopup::OnCloseButtonClick() {
    if (!TakesInput()) co_return;
    PlaySound(EClipName::CloseClick);
    _isRefreshBoostSelection = true;
    co_await Close();
    // Sent only after the popup has finished closing.
    if (GameState() == EGameState::GamePlay) Inputs().BroadcastInput(EInputEvent::QuitGamePlayClick);
}

void PlayScreen::SetLevelLable() {
    const int level = Service<IPlayerProfile>().GetCurrentLevel();
    _title->SetText(LevelLabel(level));
    // The unlock level itself already gets the second caption.
    _textSelectBoosters->Set(level < BOOST_UNLOCK_LEVEL ? LOCK_BOOST : CONTINUE_BOOST);
}

// The screen manager's input state counts only in the menu; elsewhere a tap is accepted regardless
// of it.
bool PlayScreen::TakesInput() const { return GameState() != EGameState::Home || Screens().InputState(); }

void LeaguePlayScreen::SetLevelLable() {
    // The league level is 0 until the first one has been loaded.
    _title->SetText(LeagueLabel(std::max(1, Service<IPlayerProfile>().PlayerLeagueLevel())));
    _textSelectBoosters->Set(CONTINUE_BOOST);
}

}  // namespace yumbo
