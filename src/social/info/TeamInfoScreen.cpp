/*
 * Shows one team and its members, and lets the player ask to join it. ClearData puts the screen in
 * a waiting state with team id 0. Init or SetFullData then selects a team, and a member list or
 * failure that arrives later counts only if its id matches that selection. Joining and closing
 * each drop the other's callback, so a visit reports one outcome.
 */
#include "social/info/TeamInfoScreen.h"

#include "framework/screens/IUIManagement.h"
#include "social/common/Prompts.h"
#include "social/common/SocialServices.h"
#include "social/common/TeamRules.h"

namespace yumbo {

using namespace social;

void LayOut(TeamInfoScreen& screen) {
    using namespace look;
    const Element members = Well(screen._listItemTeams.Lay().Height(560), BusyCircle().Into(screen._circleRefresh));
    screen.BuildPopup({.title = "TeamInfo", .card = false, .width = 960},
                      Column(Card(screen._card.Lay()), members.Pad(kSmallGap)).Gap(kSmallGap),
                      Button(Primary, "ComeIn", Bind(screen, &TeamInfoScreen::OnJoinTeam))
                          .Silent()
                          .Into(screen._buttonJoinTeam)
                          .Into(screen._textButtonJoinTeam));
}

void TeamInfoScreen::ClearData(Callback<int64_t> onJoinTeam) {
    RefreshItems();
    _card.Clear();
    _textButtonJoinTeam->Set({});
    SetJoinButton(false);
    _selectedInfoTeam = 0;
    _joinAction = std::move(onJoinTeam);
}

void TeamInfoScreen::Init(const TeamPrimaryData& teamData, int level, bool hasTeam, Callback<> callBackClose) {
    _selectedInfoTeam = teamData.teamId;
    _callOnClose = std::move(callBackClose);
    _card.Show(teamData);
    RefreshItems();
    SetJoinButton(true);

    // A full team comes before a level that is too low: when both hold, the button says "Full".
    const char* obstacle = teamData.teamMemberCount >= kMaxTeamMembers ? "Full"
                           : level < teamData.teamRequierLevel         ? "YourLevelower"
                                                                       : nullptr;
    // A player who has a team, or is below TEAM_LEVEL_LIMIT, gets no button at all. An obstacle of
    // this team leaves the button visible but disabled, with the reason as its caption.
    _buttonJoinTeam->GetNode().SetActive(!hasTeam && Player().GetCurrentLevel() >= TEAM_LEVEL_LIMIT);
    // Has to follow SetJoinButton(true), which enables the button whatever the obstacle.
    _buttonJoinTeam->SetInteractable(!obstacle);
    _textButtonJoinTeam->Set(obstacle ? obstacle : "ComeIn");
}

void TeamInfoScreen::SetFullData(int64_t teamId, const TeamFullData& teamData) {
    Init(teamData.primaryData, Player().GetCurrentLevel(), Player().IsTeamMember());
    // Init has just selected the id in primaryData, so these members are listed only if `teamId`
    // is that same team.
    GetMemberSucess(teamId, teamData.membersData);
}

void TeamInfoScreen::GetMemberSucess(int64_t teamId, std::vector<PlayerTeamMemeber> members) {
    if (teamId != _selectedInfoTeam) return;
    // The sort is stable, so members that rank equally keep the order in which they came.
    std::ranges::stable_sort(members, PlayerTeamMemeber::RanksAbove);
    _listItemTeams.Show(members.size(), [&](ItemTeamsInfo& row, int i) { row.Init(i, members[i]); });
}

void TeamInfoScreen::GetMemberFailed(int64_t teamId, HttpStatusCode statusCode) {
    if (teamId != _selectedInfoTeam || !Screens().IsScreenInList(SCREEN_NAME)) return;
    if (statusCode == HttpStatusCode::NoContent) {
        Notify("ThereIsNoRecord");
    } else {
        Menu().ShowHttpErrorPopup(statusCode);
    }
    Close();
}

void TeamInfoScreen::SetJoinButton(bool isReady) {
    _buttonJoinTeam->SetInteractable(isReady);
    _circleRefresh->SetActive(!isReady);
}

void TeamInfoScreen::OnJoinTeam() {
    _buttonJoinTeam->SetInteractable(false);
    _callOnClose = {};
    // The member is emptied before the call, so the join request goes out once.
    std::exchange(_joinAction, {})(_selectedInfoTeam);
    SocialPopup::OnClose();
}

void TeamInfoScreen::OnClose() {
    _buttonJoinTeam->SetInteractable(false);
    _joinAction = {};
    std::exchange(_callOnClose, {})();
    SocialPopup::OnClose();
}

}  // namespace yumbo
