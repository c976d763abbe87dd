// The team tournament's board: one tab for the teams, and one for the members of the player's team.
#pragma once

#include <vector>

#include "events/tournaments/TournamentBoardScreen.h"

namespace yumbo {

namespace look {
class TabBar;
}

class TeamTournamentScreen final : public TournamentBoardScreen {
public:
    static constexpr const char* SCREEN_NAME = "TeamTournamentScreen";

    TeamTournamentScreen() : TournamentBoardScreen(ETournamentType::Team) {}

    Task<> OnEnter() override;

private:
    friend void LayOut(TeamTournamentScreen& screen);

    void ClearBoard() override;
    void RequestBoard() override;
    void OnClaimSuccess(int rewardCount, const std::string& notice) override;
    void OnSuccess(TeamTournamentData data);
    void ShowTeams(const TeamTournamentData& data);
    void ShowMembers(const std::vector<TournamentPlayerItem>& members);
    void SetReward(const TeamTournamentData& data);
    void OnTabButtonClick(int index);

    Ref<look::TabBar> _tabs;
    Ref<ui::ScrollView> _teams;
    Ref<ui::ScrollView> _members;
};

}  // namespace yumbo
