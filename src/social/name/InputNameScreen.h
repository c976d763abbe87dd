// Asks for a nickname and a flag: to change them, or as the first step of joining or founding a team. Its owner talks
// to the server and closes it.
#pragma once

#include "social/api/SocialScreens.h"
#include "social/common/SocialPopup.h"
#include "social/name/NameForm.h"

namespace yumbo {

class InputNameScreen final : public SocialPopup, public IInputNameScreen {
public:
    InputNameScreen() : SocialPopup() {}

    void Initialization() override;
    void Init(Submit callContinue, const std::string& name, int flagId) override;
    // A first name. `pendingAction`, the join or the founding, runs once it is accepted; `callBackClose` runs if the
    // screen closes without a submit.
    void Init(Submit callContinue, Callback<> pendingAction, Callback<> callBackClose);

    Task<> OnEnter() override;
    Task<> OnExit() override;
    void ForceExit() override;

private:
    friend void LayOut(InputNameScreen& screen);

    void SetMode(bool isChange);
    void OnChangeClick();
    void OnClickContinue();
    void SubmitName();
    void OpenScreenOfterClose() { std::exchange(_pendingAction, {})(); }
    void Repaint();

    NameForm _form;
    Ref<Node> _continueButton;
    Ref<Node> _changeButton;
    Ref<Node> _coin;
    Ref<Node> _greyCoin;
    Submit _callContinue;
    Callback<> _pendingAction;
    Callback<> _callBackClose;
};

}  // namespace yumbo
