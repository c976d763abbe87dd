/*
 * Checks the contact form, sends it behind a wait screen and reports the outcome. Success, or a
 * failure that cannot be retried, closes this screen together with the settings. When the service
 * is unavailable, the form stays open and its text is kept through the next entry.
 */
#include "menu/support/SupportScreen.h"

#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "framework/utility/StringExtensions.h"
#include "framework/validation/IValidatingManager.h"
#include "gameflow/api/IAudioManager.h"
#include "menu/account/FormField.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/Notify.h"
#include "menu/home/RequireServer.h"
#include "menu/settings/SettingMainMenuScreen.h"
#include "online/api/IOnlineService.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo {

bool SupportScreen::IsEmailString(std::string_view text) {
    const std::vector<std::string> pieces = StringExtensions::Split(text, '@');
    return pieces.size() > 1 && pieces[1].find('.') != std::string::npos;
}

Task<> SupportScreen::OnEnter() {
    SetInteractable(true);
    // Reads the flag and clears it in one step, so the text is spared for one entry only.
    if (!std::exchange(_keepsText, false)) {
        _emailInput->Clear();
        _messageInput->Clear();
    }
    co_return;
}

void SupportScreen::OnSend() {
    // The trimmed text is both checked and sent, so spaces around a message do not count.
    const std::string message = StringExtensions::Trim(_messageInput->Text());
    auto& validator = Service<IValidatingManager>();
    const bool isEmailValid = validator.IsEmailInputlValid(_emailInput->Text());
    const bool isMessageValid = validator.IsTextInputValid(message, Service<ILocalizeDetect>().CurrentLanguage());
    // Both fields are marked before anything returns, so the player sees every mistake at once and
    // an earlier mark goes when its field is right.
    _emailInput->SetRefused(!isEmailValid);
    _messageInput->SetRefused(!isMessageValid);
    if (!isEmailValid || !isMessageValid || !RequireServer()) return;

    Screens().ShowAsync(IWaitScreen::ScreenName);
    Service<IOnlineService>().ContactUs(_emailInput->Text(), message, Bind(this, &SupportScreen::OnFeedbackSuccess),
                                        Bind(this, &SupportScreen::OnFeedbackFaild));
}

Task<> SupportScreen::OnFeedbackSuccess() {
    Log::Info("The message to support was sent.");
    Notify("MessageReceive");
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);
    co_await CloseWithSettings();
}

Task<> SupportScreen::OnFeedbackFaild(HttpStatusCode statusCode) {
    const bool canRetry = statusCode == HttpStatusCode::ServiceUnavailable;
    if (canRetry) {
        Service<IMainMenuManagement>().ShowNoInternetPopup();
    } else {
        Notify("MessageNotReceive");
    }
    // Set before the wait screen closes, because an entry during that wait would otherwise clear
    // the form.
    _keepsText = canRetry;
    co_await Screens().CloseAsync(IWaitScreen::ScreenName);
    if (!canRetry) co_await CloseWithSettings();
}

void SupportScreen::OnClose() {
    PlaySound(EClipName::CloseClick);
    SetInteractable(false);
    Close();
}

// Both leave together, so that the settings are not entered again on the way.
Task<> SupportScreen::CloseWithSettings() {
    // Only started here and awaited last, so that closing the settings overlaps with it.
    const Task<bool> closing = Close();
    if (Screens().IsScreenInList(SettingMainMenuScreen::SCREEN_NAME)) {
        co_await Screens().CloseAsync(SettingMainMenuScreen::SCREEN_NAME);
    }
    co_await closing;
}

void SupportScreen::SetInteractable(bool interactable) {
    // Covers the send and close buttons; the input fields are not in this list.
    for (const auto& button : _buttons) button->SetInteractable(interactable);
}

}  // namespace yumbo
