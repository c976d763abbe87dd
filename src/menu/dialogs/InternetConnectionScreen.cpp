/*
 * Shows the result of a connection attempt and leaves by one of two actions or by none. All three
 * ways out go through Leave, which locks the buttons, clears the callbacks, runs the action and
 * closes, in that order.
 */
#include "menu/dialogs/InternetConnectionScreen.h"

#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Localizer.h"

namespace yumbo {

void InternetConnectionScreen::Init(bool isSuccess, Callback<> onContinue, Callback<> onClose) {
    _callContinue = std::move(onContinue);
    _callBackClose = std::move(onClose);
    _successPicture->SetActive(isSuccess);
    _failedPicture->SetActive(!isSuccess);
    _title->Set(isSuccess ? "SuccessfulConnection" : "NoConnection");
    _message->Set(isSuccess ? "EstablishConnection" : "CheckYourConnection");
}

void InternetConnectionScreen::Init(bool isSuccess, const std::string& title, const std::string& message,
                                    Callback<> onContinue, Callback<> onClose) {
    // Must come first: the shorter Init sets the standard title and message, which would otherwise
    // replace the caller's texts.
    Init(isSuccess, std::move(onContinue), std::move(onClose));
    _title->SetText(title);
    _message->SetText(look::CurrentLocalizer().Shape(message));
}

Task<> InternetConnectionScreen::OnEnter() {
    for (const auto& button : _buttons) button->SetInteractable(true);
    co_return;
}

void InternetConnectionScreen::OnCancelButtonClick() { Leave({}); }

void InternetConnectionScreen::OnContinue() { Leave(_callContinue); }

void InternetConnectionScreen::OnBack() {
    PlaySound(EClipName::CloseClick);
    Leave(_callBackClose);
}

// Takes the action by value, since callers pass one of the two fields that are cleared before it
// runs. A reference would find it empty.
void InternetConnectionScreen::Leave(Callback<> action) {
    for (const auto& button : _buttons) button->SetInteractable(false);
    _callContinue = _callBackClose = {};
    action();
    Close();
}

}  // namespace yumbo
