// The card of any team, with its members and a join button. Its opener asks the server for the data and does the
// joining; answers about another team than the one shown are ignored.
#pragma once

#include "framework/HttpStatusCode.h"
#include "social/common/RowPool.h"
#include "social/common/SocialPopup.h"
#include "social/info/ItemTeamsInfo.h"
#include "social/info/TeamCard.h"

namespace yumbo {

class TeamInfoScreen final : public SocialPopup {
public:
    static constexpr const char* SCREEN_NAME = "TeamInfoScreen";

    TeamInfoScreen() : SocialPopup() {}

    // Shows that it is waiting for a team.
    void ClearData(Callback<int64_t> onJoinTeam);
    void Init(const TeamPrimaryData& teamData, int level, bool hasTeam, Callback<> callBackClose = {});
    void SetFullData(int64_t teamId, const TeamFullData& teamData);
    void GetMemberSucess(int64_t teamId, std::vector<PlayerTeamMemeber> members);
    void GetMemberFailed(int64_t teamId, HttpStatusCode statusCode);

private:
    friend void LayOut(TeamInfoScreen& screen);

    void SetJoinButton(bool isReady);
    void RefreshItems() { _listItemTeams.HideAll(); }
    void OnJoinTeam();
    void OnClose() override;

    TeamCard _card;
    social::RowPool<ItemTeamsInfo> _listItemTeams{"Member"};
    Ref<Node> _circleRefresh;
    Ref<ui::Button> _buttonJoinTeam;
    Ref<look::Text> _textButtonJoinTeam;
    Callback<> _callOnClose;
    Callback<int64_t> _joinAction;
    int64_t _selectedInfoTeam = 0;
};

}  // namespace yumbo
