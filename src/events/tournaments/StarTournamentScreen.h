// The star tournament's board. It keeps the last scores it got, and from them guesses the player's rank after a win.
#pragma once

#include <optional>
#include <vector>

#include "events/tournaments/TournamentBoardScreen.h"

namespace yumbo {

class StarTournamentScreen final : public TournamentBoardScreen {
public:
    static constexpr const char* SCREEN_NAME = "StarTournamentScreen";

    StarTournamentScreen() : TournamentBoardScreen(ETournamentType::Star) {}

    void Initialization() override;

private:
    friend void LayOut(StarTournamentScreen& screen);

    void ClearBoard() override;
    void RequestBoard() override;
    void OnClaimSuccess(int reward, const std::string& notice) override;
    void OnGetDataSuccess(StarTournamentData data);
    void SetPlayerItem(size_t index, const StarTournamentPlayerData& player, int reward);
    void SetRewardPanel(int myRank, int reward, bool isClaim);
    void OnTopPlayersScroll();
    void WinGameplay(int level, uint32_t score);

    Ref<ui::ScrollView> _topPlayers;
    Ref<Node> _myRow;
    Ref<Node> _myElement;  // Its copy, pinned to the list's foot while the row is further down.
    std::vector<int> _playersScore;
    std::optional<size_t> _myElementIndex;
};

}  // namespace yumbo
