// Asks for one line of text. It stays open until the submit action takes a text, which may wait for a server; a text
// refused, by the check or by the submit action, is left to be typed over. Its close action runs once, as it closes.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "look/Text.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class InputPopupScreen final : public MenuPopup, public IInputPopupScreen {
public:
    void Setup(const std::string& title, const std::string& message, Callback<std::string, Answer> onSubmit,
               std::function<bool(const std::string&)> isValid, Callback<> onClose) override;

    Task<> OnEnter() override;
    void OnCancelButtonClick() override;

private:
    friend void LayOut(InputPopupScreen& screen);

    void OnSubmit();
    void OnAnswer(int showing, bool isTaken);
    void CloseTaken();

    Callback<std::string, Answer> _callContinue;
    Callback<> _closeCallBack;
    std::function<bool(const std::string&)> _isValidateInput;
    Ref<ui::Button> _submitButton;
    Ref<ui::TextField> _inputField;
    Ref<look::Text> _message;
    Ref<look::Text> _title;
    // Counts the showings, so that a late answer to an earlier one is ignored.
    int _showing = 0;
};

}  // namespace yumbo
