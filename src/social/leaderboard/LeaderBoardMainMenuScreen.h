// The main menu's leaderboard page: the best players and teams, of the world and of the player's zone, and a friends
// tab that only tells whether the server can be reached. A player without a nickname is asked for one first.
#pragma once

#include <optional>

#include "engine/ui/Button.h"
#include "framework/HttpStatusCode.h"
#include "look/TabBar.h"
#include "menu/api/MenuSlots.h"
#include "social/common/RowPool.h"
#include "social/leaderboard/HeldBoard.h"
#include "social/leaderboard/InfoPopupElement.h"
#include "social/leaderboard/LeaderBoardRows.h"
#include "social/name/InputNamePanel.h"

namespace yumbo {

struct PlayerServerData;

// The two boards share one World/Local toggle, one loading circle and one no-connection panel, so
// their methods first ask which tab is open. `_subTapIndex` decides whose rows may be drawn and
// `_scope` which of the two lists they come from. An answer that arrives for the other tab is
// stored without being drawn.
class LeaderBoardMainMenuScreen final : public Component, public IMenuSlotContent {
public:
    void Initialization() override;

private:
    // Laying out fills the private `Ref` members below, so a method that dereferences one of them
    // relies on this having run.
    friend void LayOut(LeaderBoardMainMenuScreen& page);

    // The values are tab positions: 0, 1 and 2 stand for the labels in the order in which `LayOut`
    // passes them to `Tabs`. Change both together.
    enum Tab { kPlayersTab, kTeamsTab, kFriendsTab };

    // The page and its tabs.
    Task<> CreateListItems();
    void OnMoveToLeaderBoardTab(int pageIndex);
    void SelectTap(int index);
    void ShowTab(int index);
    void OnPlayersTabPressed();
    void OnTeamsTabPressed();
    bool NeedsFetch(bool isFresh, Callback<> tabHandler);
    Task<> OnFriendsTabPressed();
    void ShowConnectButton(bool show) { _connectLead->SetActive(show); }
    void OnConnect();
    void ResetBoard();
    void PlayerAuthenticated(const PlayerServerData& data, int group);
    void PlayerAuthenticationFailed(HttpStatusCode code);
    void OnApplyName(const std::string& name, int flagId);
    void OnSendNameSuccess(const std::string& name);
    void OnSendNameFailed(HttpStatusCode code);
    void ShowNamePanel(bool show);
    void SetNoConnectionActive(bool show);
    void ShowCircleRefresh(bool show) { _circleRefresh->SetActive(show); }

    // The boards (LeaderBoardMainMenuScreenBoards.cpp).
    void GetPlayersBoards();
    // One answer brings both lists, so the World and Local buttons can switch between them without
    // another request.
    void OnPlayerSuccess(std::vector<PlayerLeaderboard> world, std::vector<PlayerLeaderboard> local);
    void OnTeamsSuccess(std::vector<TeamLeaderboard> world, std::vector<TeamLeaderboard> local);
    void OnPlayersFailed(HttpStatusCode code);
    void OnTeamsFailed(HttpStatusCode code);
    void OnNoInternet();
    void OnWorldButtonClick() { ShowList(BoardScope::World); }
    void OnLocalButtonClick() { ShowList(BoardScope::Local); }
    void ShowList(BoardScope scope);
    void SetScope(std::optional<BoardScope> scope);
    void AssignPlayerBoardData(std::span<const PlayerLeaderboard> list);
    void AssignTeamBoardData(std::span<const TeamLeaderboard> list);
    void ClearAllBoards();
    // The arguments are not used: the check that `OnPlayerSuccess` gives to `Store` reads the
    // level and league from the player service when it runs.
    void OnWinGamePlay(int level, uint32_t score) { _playerBoard.ForgetIfReached(); }
    void OnTeamMemberScoreUpdate() { _teamBoard.ForgetIfReached(); }
    void PlayerNameChange(const std::string& name, int flagId, int64_t playerId);
    void OnJoinToTeamEvent();
    void OnLeftTeamEvent(int64_t playerId, const std::string& message);
    void OnItemTeamClicked(int64_t teamId, Vec2 position);
    Task<> TeamButtonClicked(int64_t teamId);
    void GetTeamDataFailed(int64_t teamId, HttpStatusCode code);
    void JoinTeamClick(int64_t teamId);

    Ref<InputNamePanel> _inputName;
    Ref<look::TabBar> _buttonsTap;
    Ref<ui::Button> _worldButton;
    Ref<ui::Button> _localButton;
    Ref<Node> _circleRefresh;
    Ref<Node> _noConnection;
    Ref<Node> _rootObjects;
    Ref<Node> _noFriends;
    Ref<Node> _connectLead;
    Ref<InfoPopupElement> _infoPopupElement;
    social::RowPool<ItemPlayersLeaderBoard> _playerItems{"Player"};
    social::RowPool<ItemTeamsLeaderBoard> _teamItems{"Team"};

    // Keeps the fetched lists apart from the rows that show them, so that a renamed player can be
    // corrected in a list that is not on display.
    HeldBoard<PlayerLeaderboard> _playerBoard;
    HeldBoard<TeamLeaderboard> _teamBoard;
    std::optional<BoardScope> _scope;  // of the list on display
    bool _checkedListFriend = false;
    // The tab that answers are tested against before they draw.
    int _subTapIndex = kPlayersTab;
    int _tabCach = 0;  // the pager's page as last heard of
    Callback<> _onPlayerAuthenticate;
    // The team whose row was tapped last; a late answer about another team is dropped by comparing
    // ids with this.
    int64_t _selectedTeamId = 0;
};

}  // namespace yumbo
