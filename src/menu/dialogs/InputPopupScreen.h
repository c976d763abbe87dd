// Asks for one line of text. Its close action runs once: on leaving, or after the first attempt to submit.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "look/Text.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class InputPopupScreen final : public MenuPopup, public IInputPopupScreen {
public:
    void Setup(const std::string& title, const std::string& message, Callback<std::string> onSubmit,
               std::function<bool(const std::string&)> isValid, Callback<> onClose) override;

    Task<> OnEnter() override;
    void OnCancelButtonClick() override;

private:
    friend void LayOut(InputPopupScreen& screen);

    void OnSubmit();

    Callback<std::string> _callContinue;
    Callback<> _closeCallBack;
    std::function<bool(const std::string&)> _isValidateInput;
    Ref<ui::Button> _submitButton;
    Ref<ui::TextField> _inputField;
    Ref<look::Text> _message;
    Ref<look::Text> _title;
};

}  // namespace yumbo
