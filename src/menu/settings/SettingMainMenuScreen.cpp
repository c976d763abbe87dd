/*
 * Shows the player's name, login state and mute switches on each entry, and answers the taps that
 * need no server. Handlers that leave the screen first turn its controls off, and the next entry
 * turns them on again. While a logout request is under way, neither the close button nor the back
 * key closes the screen.
 */
#include "menu/settings/SettingMainMenuScreen.h"

#include "engine/core/Preferences.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "menu/home/RequireServer.h"
#include "menu/settings/PrivacySettingsScreen.h"
#include "menu/settings/SelectLanguageScreen.h"
#include "menu/support/SupportScreen.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

Task<> SettingMainMenuScreen::OnEnter() {
    AskForAuthentication();
    const auto& profile = Service<IPlayerProfile>();
    _nameRow->SetActive(!profile.PlayerNikeName().empty());
    _playerName->Set(look::Plain(profile.PlayerNikeName()));
    _connectButtonText->Set(profile.HasLoginInfo() ? EXIT_TEXT : LOGIN_TEXT);
    SetInteractable(true);
    PaintSocialButton();
    ShowAudioState();
    _isTryToLogout = false;
    // Makes a logout confirmed during an earlier entry stale: one that noted 3 finds 4 here and
    // gives up.
    ++_requestId;
    co_return;
}

void SettingMainMenuScreen::SetInteractable(bool interactable) {
    for (const auto& control : _controls) control->SetInteractable(interactable);
}

void SettingMainMenuScreen::ShowAudioState() {
    auto& audio = Service<IAudioManager>();
    // Setting a toggle can run its handler. With this gate shut the handlers return at once, so
    // showing the state neither saves it again nor plays a click. The gate must open again
    // afterwards, or the player's own taps would be ignored.
    audio.SetCanAudioState(false);
    _soundFxToggle->SetIsOn(!audio.SFXEnableState());
    _musicToggle->SetIsOn(!audio.MusicEnableState());
    audio.SetCanAudioState(true);
}

// A switch is the player's choice, kept at once rather than at the next quit, which a kill never reaches.
void SettingMainMenuScreen::OnMusicToggle(bool muted) {
    auto& audio = Service<IAudioManager>();
    if (!audio.CanAudioState()) return;
    audio.SetMusicEnableState(!muted);
    Preferences::Save();
    PlaySound(EClipName::ButtonClick);
}

void SettingMainMenuScreen::OnSoundFxToggle(bool muted) {
    auto& audio = Service<IAudioManager>();
    if (!audio.CanAudioState()) return;
    audio.SetSFXEnableState(!muted);
    Preferences::Save();
    // Clicks only when effects come back on: with muted true they have just been switched off.
    if (!muted) PlaySound(EClipName::ButtonClick);
}

// Each screen opened from here takes this one's place, which it gives back as it closes.
void SettingMainMenuScreen::OpenOver(const char* screenName) {
    // Prevents a second tap from opening another screen while this one is being replaced.
    SetInteractable(false);
    Screens().ShowAsync(screenName, {.closePreviouseScreen = true});
}

void SettingMainMenuScreen::OnLanguageChangeClick() { OpenOver(SelectLanguageScreen::NAME_SCREEN); }
void SettingMainMenuScreen::OnPrivacySettingsClick() { OpenOver(PrivacySettingsScreen::SCREEN_NAME); }
void SettingMainMenuScreen::OnSupport() { OpenOver(SupportScreen::NAME_SCREEN); }

void SettingMainMenuScreen::OnClose() {
    if (_isTryToLogout) return;
    PlaySound(EClipName::CloseClick);
    SetInteractable(false);
    Close();
}

void SettingMainMenuScreen::OnCancelButtonClick() {
    if (!_isTryToLogout) Close();
}

}  // namespace yumbo
