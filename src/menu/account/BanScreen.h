// Tells the player that the server has banned the account, why, and for how long. Only its button closes it.
#pragma once

#include "engine/ui/Button.h"
#include "look/Text.h"
#include "menu/api/Dialogs.h"
#include "menu/dialogs/MenuPopup.h"

namespace yumbo {

class BanScreen final : public MenuPopup, public IBanScreen {
public:
    void Init(Callback<> onContinue) override;

    Task<> OnEnter() override;

private:
    friend void LayOut(BanScreen& screen);

    void OnClickContinue();

    Ref<ui::Button> _continueButton;
    Ref<look::Text> _reason;
    Ref<look::Text> _time;
    Callback<> _callContinue;
};

}  // namespace yumbo
