/*
 * Runs the gear menu of the footer. Opening lifts the panel onto the black panel and closing lets
 * the fold play before a delayed Detach returns it to its parent, so _taskId marks a fold still
 * under way. SetBlackPanel has to be called before the first Show. The enabled flag is the open
 * state, which the footer and the display also read to decide who gets the back key.
 */
#include "gameflow/hud/footer/GameOptionPanel.h"

#include "board/api/IInputManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Input.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Toggle.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/PopupNames.h"
#include "gameflow/canvas/BlackPanel.h"
#include "gameflow/canvas/Widgets.h"

namespace yumbo {
namespace {

void ReportClick(const std::string& button) { Inputs().BroadcastInput(EInputEvent::GamePlayButtonsClick, button); }

}  // namespace

void GameOptionPanel::Initialization() {
    Events().ListenToEvent(ETypeEvent::OnGamePlayLoaded, Bind(this, &GameOptionPanel::OnGameplayStart));
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, &GameOptionPanel::DisablePanel));
    SetEnabled(false);
    GetNode().SetActive(false);
}

void GameOptionPanel::SetBlackPanel(BlackPanel& blackPanel) {
    _blackPanel = blackPanel;
    // Remembered while the panel stands in the footer; Detach puts it back here.
    _parent = GetNode().Parent();
}

void GameOptionPanel::OnGameplayStart() {
    GetNode().SetActive(true);
    auto& audio = Service<IAudioManager>();
    // SetIsOn may raise the click handlers. With this flag down they neither change nor save a
    // setting, so showing the current state does not count as a choice.
    audio.SetCanAudioState(false);
    _sfxToggle->SetIsOn(!audio.SFXEnableState());
    _musicToggle->SetIsOn(!audio.MusicEnableState());
    audio.SetCanAudioState(true);
}

void GameOptionPanel::Update() {
    if (!Input::KeyDown(Key::Back)) return;
    // Taken before Hide(), after which the panel counts as closed and the same press could also
    // act as a back click for the level.
    Input::ConsumeKey(Key::Back);
    Hide();
}

void GameOptionPanel::OnOptionClick() {
    IsEnabled() ? Hide() : Show();
    ReportClick("option");
}

void GameOptionPanel::Show() {
    _blackPanel->ShowUp();
    _blackPanel->SetOnClick(Bind(this, &GameOptionPanel::Hide));
    // Reopened during the fold, the panel would otherwise be pulled off the black panel by the
    // Detach still waiting.
    Tasks().RemoveTask(std::exchange(_taskId, kNoTask));
    LiftOnto(GetNode(), _blackPanel->GetNode());
    SetEnabled(true);
    _animation->Play(FADEIN_ANIMATION_NAME);
}

void GameOptionPanel::Hide() {
    ReleaseBlackPanel();
    // Waits slightly longer than the clip, 0.19 s for a fold of 0.18 s, so that the move does not
    // cut off its end.
    _taskId = Tasks().StartDelayTask(Bind(this, &GameOptionPanel::Detach),
                                     _animation->Length(FADEOUT_ANIMATION_NAME) + 0.01f);
    _animation->Play(FADEOUT_ANIMATION_NAME);
}

void GameOptionPanel::DisablePanel() {
    // A closed panel must not touch the black panel, which the goal panel can be using.
    if (IsEnabled()) ReleaseBlackPanel();
    Detach();
    GetNode().SetActive(false);
    // Jumps to the end of the fold, so the options are hidden when the gear next appears.
    _animation->Sample(FADEOUT_ANIMATION_NAME, _animation->Length(FADEOUT_ANIMATION_NAME));
}

void GameOptionPanel::ReleaseBlackPanel() {
    _blackPanel->Hide();
    _blackPanel->SetOnClick({});
    SetEnabled(false);
}

void GameOptionPanel::Detach() {
    // Serves both the delayed call and a direct one. Clearing the id first makes a repeated call
    // harmless.
    Tasks().RemoveTask(std::exchange(_taskId, kNoTask));
    PutBack(GetNode(), *_parent);
}

// The switches are the player's choices, kept at once as in the settings.
void GameOptionPanel::OnSfxClick(bool muted) {
    if (auto& audio = Service<IAudioManager>(); audio.CanAudioState()) {
        audio.SetSFXEnableState(!muted);
        Preferences::Save();
        // The switch is laid out silent, so the click is played here, once sound is on again, and
        // not at all when muting.
        if (!muted) PlaySound(EClipName::ButtonClick);
    }
    ReportClick("sfx");
}

void GameOptionPanel::OnMusicClick(bool muted) {
    if (auto& audio = Service<IAudioManager>(); audio.CanAudioState()) {
        audio.SetMusicEnableState(!muted);
        Preferences::Save();
    }
    ReportClick("music");
}

void GameOptionPanel::OnQuitGameplay() {
    if (!IsEnabled()) return;  // still folding away after an earlier tap
    ReportClick("quit");
    Hide();
    Screens().ShowAsync(QUIT_GAMEPLAY_SCREEN);
}

}  // namespace yumbo
