// Says that a connection worked, or that it did not. The back key runs neither of its actions.
#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "look/Text.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class InternetConnectionScreen final : public MenuPopup, public IInternetConnectionScreen {
public:
    void Init(bool isSuccess, Callback<> onContinue, Callback<> onClose) override;
    void Init(bool isSuccess, const std::string& title, const std::string& message, Callback<> onContinue,
              Callback<> onClose) override;

    Task<> OnEnter() override;
    void OnCancelButtonClick() override;

private:
    friend void LayOut(InternetConnectionScreen& screen);

    void OnContinue();
    void OnBack();
    void Leave(Callback<> action);

    Callback<> _callBackClose;
    Callback<> _callContinue;
    std::vector<Ref<ui::Button>> _buttons;
    Ref<Node> _successPicture;
    Ref<Node> _failedPicture;
    Ref<look::Text> _title;
    Ref<look::Text> _message;
};

}  // namespace yumbo
