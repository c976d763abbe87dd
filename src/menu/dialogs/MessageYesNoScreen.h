// A question with two answers. The close button means no; the back key gives no answer at all.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "look/Text.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class MessageYesNoScreen final : public MenuPopup, public IMessageYesNoScreen {
public:
    void Init(const std::string& title, const std::string& message, const std::string& yesText,
              const std::string& noText, Callback<> onYes, Callback<> onClose) override;

    Task<> OnEnter() override;
    void OnCancelButtonClick() override;

private:
    friend void LayOut(MessageYesNoScreen& screen);

    void OnYes();
    void OnNo();
    void Answer(Callback<> action);

    Callback<> _callBackClose;
    Callback<> _callContinue;
    std::vector<Ref<ui::Button>> _buttons;
    Ref<look::Text> _message;
    Ref<look::Text> _title;
    Ref<look::Text> _textButtonYes;
    Ref<look::Text> _textButtonNo;
};

}  // namespace yumbo
