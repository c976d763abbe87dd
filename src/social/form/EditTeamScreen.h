// Where a leader changes the team's settings. The badge is shown, but stays the one chosen at its founding.
#pragma once

#include "engine/ui/Image.h"
#include "social/common/SocialPopup.h"
#include "social/form/TeamForm.h"

namespace yumbo {

class EditTeamScreen final : public SocialPopup {
public:
    static constexpr const char* NAME_SCREEN = "EditTeamScreen";
    // Called once the screen has closed.
    using GetEditTeam = Callback<TeamSettings>;

    EditTeamScreen() : SocialPopup() {}

    void Initialization() override;
    void Init(const TeamSettings& settings, const Sprite& badge, GetEditTeam getInformationTeam,
              Callback<> callContinue = {}, Callback<> callBackClose = {});

private:
    friend void LayOut(EditTeamScreen& screen);

    Task<> OnClickContinue();
    void OnClose() override;
    bool IsInputsValidate();

    Ref<TeamForm> _form;
    Ref<ui::Image> _ImageCharacter;  // NOLINT(bugprone-reserved-identifier): a given member name, kept
    std::string _presentName;
    GetEditTeam _getInformationTeam;
    Callback<> _callContinue;
    Callback<> _callBackClose;
};

}  // namespace yumbo
