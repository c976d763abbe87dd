/*
 * Runs one name and flag form in two modes: a change that shows its price, and a first name that
 * leads on to a pending action. Init stores the callbacks and picks the visible button, so the
 * owner calls it before the player can submit. Either button validates the form and hands its
 * values to the owner's callback, together with OpenScreenOfterClose as the way to close the popup
 * and go on.
 */
#include "social/name/InputNameScreen.h"

#include "social/common/SocialKit.h"
#include "social/common/SocialServices.h"

namespace yumbo {

using namespace social;

void LayOut(InputNameScreen& screen) {
    using namespace look;
    const Element price = PriceTag(IOnlineService::kChangeNameCost, screen._coin, screen._greyCoin);
    const Element buttons =
        Stack(Button(Primary, "Continue", Bind(screen, &InputNameScreen::OnClickContinue))
                  .Into(screen._continueButton)
                  .Into(screen._buttons),
              Button(Primary, Row(Label("ChangeNickname"), price), Bind(screen, &InputNameScreen::OnChangeClick))
                  .Named("Change")
                  .Spends()
                  .Into(screen._changeButton)
                  .Into(screen._buttons));
    // The enter key presses whichever of the two buttons the mode shows.
    const auto submit = Bind(screen, [&screen](const std::string&) {
        screen._changeButton->ActiveSelf() ? screen.OnChangeClick() : screen.OnClickContinue();
    });
    screen.BuildPopup({.title = "NicknameTitle"},
                      Column(Picture("social/name_tag"), Paragraph("NicknameHint"), screen._form.Lay(submit)), buttons);
}

// The spelled-out Callback<> selects the first-name overload; a third {} would fit the flag id
// just as well and make the call ambiguous.
void InputNameScreen::Initialization() { Init({}, {}, Callback<>()); }

void InputNameScreen::Init(Submit callContinue, const std::string& name, int flagId) {
    // The other overload sets the first-name mode and the default badge, so the mode, name and
    // flag of a change have to follow it.
    Init(std::move(callContinue), {}, Callback<>());
    SetMode(true);
    _form.SetName(name);
    _form.SetFlag(flagId);
}

void InputNameScreen::Init(Submit callContinue, Callback<> pendingAction, Callback<> callBackClose) {
    _callContinue = std::move(callContinue);
    _pendingAction = std::move(pendingAction);
    _callBackClose = std::move(callBackClose);
    SetMode(false);
    _form.SetFlag(kDefaultBadge);
}

Task<> InputNameScreen::OnEnter() {
    Repaint();
    co_return;
}

// The exchange empties the member before the call, so OnExit and ForceExit between them run the
// close callback at most once for each Init.
Task<> InputNameScreen::OnExit() {
    std::exchange(_callBackClose, {})();
    co_return;
}

void InputNameScreen::ForceExit() { std::exchange(_callBackClose, {})(); }

void InputNameScreen::SetMode(bool isChange) {
    _changeButton->SetActive(isChange);
    _continueButton->SetActive(!isChange);
}

void InputNameScreen::OnChangeClick() {
    if (!_form.Validate()) return;
    SubmitName();
    Repaint();
}

void InputNameScreen::OnClickContinue() {
    if (!_form.Validate()) return;
    // Locked before submitting, because the owner may answer within the call, and a lock set
    // afterwards would undo TakeAnotherName.
    SetInteractable(false);
    SubmitName();
}

void InputNameScreen::OpenScreenOfterClose() {
    // Dropped before Close, so that OnExit finds nothing to run: the callback is for a closing
    // without success.
    _callBackClose = {};
    Close();
    std::exchange(_pendingAction, {})();
}

void InputNameScreen::SubmitName() {
    _callContinue(_form.Name(), _form.Flag(), Bind(this, &InputNameScreen::OpenScreenOfterClose));
}

void InputNameScreen::Repaint() {
    // A balance equal to the cost is enough. Exactly one of the two coins shows.
    const bool canAfford = Player().CoinCount() >= IOnlineService::kChangeNameCost;
    _coin->SetActive(canAfford);
    _greyCoin->SetActive(!canAfford);
}

}  // namespace yumbo
