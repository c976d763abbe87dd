#include "menu/dialogs/InputPopupScreen.h"

#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "look/Localizer.h"

namespace yumbo {

void InputPopupScreen::Setup(const std::string& title, const std::string& message, Callback<std::string> onSubmit,
                             std::function<bool(const std::string&)> isValid, Callback<> onClose) {
    _title->SetText(title);
    _message->SetText(look::CurrentLocalizer().Shape(message));
    _inputField->SetText("");
    _callContinue = std::move(onSubmit);
    _isValidateInput = std::move(isValid);
    _closeCallBack = std::move(onClose);
}

Task<> InputPopupScreen::OnEnter() {
    _submitButton->SetInteractable(true);
    co_return;
}

void InputPopupScreen::OnSubmit() {
    if (!_submitButton->Interactable()) return;
    const std::string text = look::CurrentLocalizer().LocalDigits(_inputField->Text());
    if (!_isValidateInput || _isValidateInput(text)) {
        PlaySound(EClipName::ButtonClick);
        _submitButton->SetInteractable(false);
        _isValidateInput = {};
        std::exchange(_callContinue, {})(text);
        Close();
    }
    std::exchange(_closeCallBack, {})();
}

void InputPopupScreen::OnCancelButtonClick() {
    _submitButton->SetInteractable(false);
    _callContinue = {};
    std::exchange(_closeCallBack, {})();
    Close();
}

}  // namespace yumbo
