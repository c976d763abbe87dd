// A message with one button. The back key counts as that button.
#pragma once

#include "engine/ui/Button.h"
#include "look/Text.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class DialogScreen final : public MenuPopup, public IDialogScreen {
public:
    void Init(const std::string& title, const std::string& message, const std::string& buttonText,
              Callback<> onContinue) override;

    Task<> OnEnter() override;
    void OnCancelButtonClick() override;

private:
    friend void LayOut(DialogScreen& screen);

    Callback<> _callContinue;
    Ref<ui::Button> _continueButton;
    Ref<look::Text> _message;
    Ref<look::Text> _title;
    Ref<look::Text> _textButtonContinue;
};

}  // namespace yumbo
