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
    // A first name. The screen stays open until the server accepts it, and then closes and runs `pendingAction`, the
    // join or the founding; `callBackClose` runs if it closes otherwise.
    void Init(Submit callContinue, Callback<> pendingAction, Callback<> callBackClose);
    // The server has refused the first name: the player tries another.
    void TakeAnotherName() { SetInteractable(true); }

    Task<> OnEnter() override;
    Task<> OnExit() override;
    void ForceExit() override;

private:
    friend void LayOut(InputNameScreen& screen);

    void SetMode(bool isChange);
    void OnChangeClick();
    void OnClickContinue();
    void SubmitName();
    void OpenScreenOfterClose();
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
