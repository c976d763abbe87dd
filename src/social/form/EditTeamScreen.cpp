/*
 * Fills the shared team form with the present settings and gives the edited ones back after
 * closing. Saving and closing are two exits: saving calls _callContinue and later
 * _getInformationTeam, while the close button calls _callBackClose. Each exit empties the other's
 * callback, so that it cannot run as well.
 */
#include "social/form/EditTeamScreen.h"

#include "framework/utility/StringExtensions.h"
#include "social/common/SocialServices.h"

namespace yumbo {

void LayOut(EditTeamScreen& screen) {
    using namespace look;
    screen.BuildPopup(
        {.title = "EditTeam", .width = 960},
        TeamForm::Lay(screen, screen._form, Picture().Size(170).Into(screen._ImageCharacter),
                      Submits(screen, &EditTeamScreen::OnClickContinue)),
        Button(Primary, "SaveTeam", Bind(screen, &EditTeamScreen::OnClickContinue)).Into(screen._buttons));
}

void EditTeamScreen::Initialization() { Init({}, social::BadgeSprite(0), {}); }

void EditTeamScreen::Init(const TeamSettings& settings, const Sprite& badge, GetEditTeam getInformationTeam,
                          Callback<> callContinue, Callback<> callBackClose) {
    _form->Fill(settings);
    _presentName = settings.name;
    _ImageCharacter->SetSprite(badge);
    _getInformationTeam = std::move(getInformationTeam);
    _callContinue = std::move(callContinue);
    _callBackClose = std::move(callBackClose);
}

Task<> EditTeamScreen::OnClickContinue() {
    if (!IsInputsValidate()) co_return;
    TeamSettings settings = _form->Settings();
    // A blank name means unchanged, so the name given to Init goes out instead.
    if (StringExtensions::IsNullOrWhiteSpace(settings.name)) settings.name = _presentName;
    _callBackClose = {};
    // Taken out before the call, so a second run finds it empty.
    std::exchange(_callContinue, {})();
    co_await Close();
    _getInformationTeam(settings);
}

void EditTeamScreen::OnClose() {
    _callContinue = {};
    std::exchange(_callBackClose, {})();
    SocialPopup::OnClose();
}

bool EditTeamScreen::IsInputsValidate() {
    // The name is checked first and apart, so a bad description does not keep its refusal from
    // showing.
    const bool isNameValid = StringExtensions::IsNullOrWhiteSpace(_form->Settings().name) || _form->ValidateName();
    return _form->ValidateDescription() && isNameValid;
}

}  // namespace yumbo
