// The main menu's settings: the two mute switches, and the ways to the language list, the name change, the account, the
// social login, the privacy pages and support. SettingMainMenuScreenAccount.cpp has what talks to a server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/HttpStatusCode.h"
#include "look/Text.h"
#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class SettingMainMenuScreen final : public MenuPopup {
public:
    static constexpr const char* SCREEN_NAME = "SettingMainMenuScreen";
    static constexpr const char* EXIT_TEXT = "Logout";
    static constexpr const char* LOGIN_TEXT = "Login";

    SettingMainMenuScreen() : MenuPopup(kSlowExitSeconds) {}

    Task<> OnEnter() override;
    void OnCancelButtonClick() override;

private:
    friend void LayOut(SettingMainMenuScreen& screen);

    void SetInteractable(bool interactable);
    void ShowAudioState();
    void OnMusicToggle(bool muted);
    void OnSoundFxToggle(bool muted);
    void OnLanguageChangeClick();
    void OnPrivacySettingsClick();
    void OnSupport();
    void OpenOver(const char* screenName);
    void OnClose();

    void OnLogButtonClick();
    Task<> ConfirmLogout();
    void LogoutSuccess();
    void LogoutFailed(HttpStatusCode statusCode);

    Task<> OnChangeNameClick();
    void OnNameSubmit(const std::string& name, int flagId, const Callback<>& onAccepted);

    void PaintSocialButton();
    Task<> OnSocialButtonClick();

    std::vector<Ref<ui::Control>> _controls;
    Ref<look::Text> _connectButtonText;
    Ref<ui::Toggle> _soundFxToggle;  // on means silent, as for the music
    Ref<ui::Toggle> _musicToggle;
    Ref<Node> _nameRow;
    Ref<look::Text> _playerName;
    Ref<ui::Button> _socialButton;
    Ref<look::Text> _socialButtonText;

    uint32_t _requestId = 0;  // counts entries; a logout confirmed before the latest one is dropped
    bool _isTryToLogout = false;
};

}  // namespace yumbo
