/*
 * Takes one line of text through a local check and then a submit action that may answer later.
 * Setup stores the callbacks and starts a new showing; OnSubmit sends the text, and OnAnswer
 * either reopens the button or closes the popup.
 */
#include "menu/dialogs/InputPopupScreen.h"

#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Localizer.h"

namespace yumbo {

void InputPopupScreen::Setup(const std::string& title, const std::string& message,
                             Callback<std::string, Answer> onSubmit, std::function<bool(const std::string&)> isValid,
                             Callback<> onClose) {
    _title->SetText(title);
    _message->SetText(look::CurrentLocalizer().Shape(message));
    _inputField->SetText("");
    _callContinue = std::move(onSubmit);
    _isValidateInput = std::move(isValid);
    _closeCallBack = std::move(onClose);
    ++_showing;
}

Task<> InputPopupScreen::OnEnter() {
    _submitButton->SetInteractable(true);
    co_return;
}

void InputPopupScreen::OnSubmit() {
    // The button's state also marks a text as being on its way, which stops a second submit from
    // the text field.
    if (!_submitButton->Interactable()) return;
    const std::string text = look::CurrentLocalizer().LocalDigits(_inputField->Text());
    // The check says why it refuses and hands the field back.
    if (_isValidateInput && !_isValidateInput(text)) return;
    PlaySound(EClipName::ButtonClick);
    _submitButton->SetInteractable(false);
    // Without a submit action, a text that passes the check counts as taken.
    if (!_callContinue) return CloseTaken();
    const int showing = _showing;
    _callContinue(text, Bind(this, [this, showing](bool isTaken) { OnAnswer(showing, isTaken); }));
}

// A refusal has been told by the submit action, which hands the field back.
void InputPopupScreen::OnAnswer(int showing, bool isTaken) {
    // An answer to showing 3 is dropped once Setup has made it 4. The empty callback catches an
    // answer that comes after the popup was cancelled or has already closed.
    if (showing != _showing || !_callContinue) return;
    if (!isTaken) return _submitButton->SetInteractable(true);
    CloseTaken();
}

void InputPopupScreen::CloseTaken() {
    _callContinue = {};
    _isValidateInput = {};
    std::exchange(_closeCallBack, {})();
    Close();
}

void InputPopupScreen::OnCancelButtonClick() {
    _submitButton->SetInteractable(false);
    _callContinue = {};
    std::exchange(_closeCallBack, {})();
    Close();
}

}  // namespace yumbo
