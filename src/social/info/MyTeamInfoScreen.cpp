/*
 * Shows the player's own team and turns leaving, editing or closing into one callback followed by
 * the end of the screen. Init stores the three callbacks and fills the card. All three ways out
 * then go through CloseAfter, which uses up the whole set, so Init has to run again before another
 * choice can be reported.
 */
#include "social/info/MyTeamInfoScreen.h"

#include "gameflow/api/IAudioManager.h"

namespace yumbo {

void LayOut(MyTeamInfoScreen& screen) {
    using namespace look;
    screen.BuildPopup(
        {.title = "MyTeam", .width = 960}, screen._card.Lay(),
        Row(Button(Danger, "LeaveTeamAction", Bind(screen, &MyTeamInfoScreen::OnLeaveTeam)).Into(screen._buttons),
            Button(Primary, "EditTeamAction", Bind(screen, &MyTeamInfoScreen::OnEditTeam))
                .Silent()
                .Into(screen._buttons)
                .Into(screen._buttonEditTeam)));
}

void MyTeamInfoScreen::Init(const PlayerTeamData& teamInfo, int memberCount, bool isLeader, Callback<> callEditTeam,
                            Callback<> callLeaveTeam, Callback<> callBackClose) {
    _buttonEditTeam->SetActive(isLeader);
    _callEdit = std::move(callEditTeam);
    _callLeave = std::move(callLeaveTeam);
    _callOnClose = std::move(callBackClose);
    _card.Show({.teamName = teamInfo.teamName,
                .teamDescription = teamInfo.description,
                .teamRequierLevel = teamInfo.requierLevel,
                .teamFlagId = teamInfo.teamFlagId,
                .teamType = teamInfo.teamType,
                .teamScore = teamInfo.teamScore,
                .teamWeeklyHelps = teamInfo.weeklyHelps,
                .teamMemberCount = memberCount});
}

void MyTeamInfoScreen::OnEditTeam() {
    PlaySound(EClipName::CloseClick);
    CloseAfter(_callEdit);
}

void MyTeamInfoScreen::OnClose() {
    PlaySound(EClipName::CloseClick);
    CloseAfter(_callOnClose);
}

void MyTeamInfoScreen::CloseAfter(Callback<> action) {
    SetInteractable(false);
    // `action` is a copy, so emptying the members does not touch the callback about to run.
    // Emptying them first means that a second exit, even one begun inside `action`, finds none of
    // the old callbacks.
    _callEdit = _callLeave = _callOnClose = {};
    action();
    Close();
}

}  // namespace yumbo
