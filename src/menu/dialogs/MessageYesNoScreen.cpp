/*
 * Asks a yes/no question and runs the action that belongs to the answer. Yes, No and the back key
 * all end in Answer, which lets one showing be answered once.
 */
#include "menu/dialogs/MessageYesNoScreen.h"

#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Localizer.h"

namespace yumbo {

void MessageYesNoScreen::Init(const std::string& title, const std::string& message, const std::string& yesText,
                              const std::string& noText, Callback<> onYes, Callback<> onClose) {
    _callContinue = std::move(onYes);
    _callBackClose = std::move(onClose);
    _title->SetText(title);
    _message->SetText(look::CurrentLocalizer().Shape(message));
    _textButtonYes->SetText(yesText);
    _textButtonNo->SetText(noText);
}

Task<> MessageYesNoScreen::OnEnter() {
    for (const auto& button : _buttons) button->SetInteractable(true);
    co_return;
}

void MessageYesNoScreen::OnCancelButtonClick() { Answer({}); }

void MessageYesNoScreen::OnYes() { Answer(_callContinue); }

void MessageYesNoScreen::OnNo() {
    PlaySound(EClipName::CloseClick);
    Answer(_callBackClose);
}

// The action is a copy of a field, so clearing both fields does not lose it. The buttons are
// locked first, so no second answer can come in while the action runs.
void MessageYesNoScreen::Answer(Callback<> action) {
    for (const auto& button : _buttons) button->SetInteractable(false);
    _callContinue = _callBackClose = {};
    action();
    Close();
}

}  // namespace yumbo
