// The card of the player's own team, with the ways to leave it and, for its leader, to edit it.
#pragma once

#include "social/common/SocialPopup.h"
#include "social/info/TeamCard.h"

namespace yumbo {

class MyTeamInfoScreen final : public SocialPopup {
public:
    static constexpr const char* NAMESCREEN = "MyTeamInfoScreen";

    MyTeamInfoScreen() : SocialPopup() {}

    void Init(const PlayerTeamData& teamInfo, int memberCount, bool isLeader, Callback<> callEditTeam,
              Callback<> callLeaveTeam, Callback<> callBackClose = {});

private:
    friend void LayOut(MyTeamInfoScreen& screen);

    void OnLeaveTeam() { CloseAfter(_callLeave); }
    void OnEditTeam();
    void OnClose() override;
    void CloseAfter(Callback<> action);

    TeamCard _card;
    Ref<Node> _buttonEditTeam;
    Callback<> _callOnClose;
    Callback<> _callLeave;
    Callback<> _callEdit;
};

}  // namespace yumbo
