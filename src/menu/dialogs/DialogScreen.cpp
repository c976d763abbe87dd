/*
 * Fills a one-button message and, on the button or the back key, runs the continue action and
 * closes.
 */
#include "menu/dialogs/DialogScreen.h"

#include "framework/screens/IUIManagement.h"
#include "look/Localizer.h"

namespace yumbo {

void DialogScreen::Init(const std::string& title, const std::string& message, const std::string& buttonText,
                        Callback<> onContinue) {
    _callContinue = std::move(onContinue);
    _title->SetText(title);
    _textButtonContinue->SetText(buttonText);
    _message->SetText(look::CurrentLocalizer().Shape(message));
}

Task<> DialogScreen::OnEnter() {
    // The last press switched the button off, so each entry must switch it on again.
    _continueButton->SetInteractable(true);
    co_return;
}

void DialogScreen::OnCancelButtonClick() {
    _continueButton->SetInteractable(false);
    // Emptied before it runs, so the action cannot be run twice.
    std::exchange(_callContinue, {})();
    Close();
}

}  // namespace yumbo
