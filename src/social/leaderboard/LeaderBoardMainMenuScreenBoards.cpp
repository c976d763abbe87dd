// The leaderboard page's two boards: fetching them, filling their rows, and the way from a team's row into that team.
#include "framework/screens/IUIManagement.h"
#include "menu/api/IMainMenuScroll.h"
#include "social/common/Prompts.h"
#include "social/common/SocialServices.h"
#include "social/info/TeamInfoScreen.h"
#include "social/leaderboard/LeaderBoardMainMenuScreen.h"

namespace yumbo {

using namespace social;

namespace {

// Dims a scope button that cannot be pressed, which includes the one whose list is already on
// display.
constexpr float kDisabledOpacity = 0.4f;

// Level and league are compared separately, not as the sum by which the board ranks.
bool CheckPlayerOrTeammateIsInTopPlayers(const PlayerLeaderboard& last) {
    // One of the two is enough, and a tie counts. If the last entry has level 40 and league 10, a
    // player at level 12 and league 11 passes by league alone, while level 39 with league 9 fails.
    const auto reaches = [&last](int level, int league) {
        return level >= last.levelIndex || league >= last.leagueIndex;
    };
    if (reaches(Player().GetCurrentLevel(), Player().PlayerLeagueLevel())) return true;
    // The team id is tested first, so the member list is read only for a player who has a team.
    // One teammate who reaches the last entry is enough.
    return Player().TeamId() > 0 && std::ranges::any_of(Team().TeamMembers(), [&](const PlayerTeamMemeber& member) {
               return reaches(member.levelIndex, member.leagueIndex);
           });
}

bool CheckMyTeamIsInTopTeams(const TeamLeaderboard& last) {
    // The score is compared only once the team's info is valid. An equal score counts: with a last
    // entry of 5000, a team at 5000 is in.
    return Player().TeamId() > 0 && Team().TeamInfo().IsValid() && Team().TeamInfo().teamScore >= last.value;
}

}  // namespace

void LeaderBoardMainMenuScreen::GetPlayersBoards() {
    // Comes before the request, so that a callback finds the check already begun however soon it
    // runs.
    _playerBoard.BeginCheck();
    Online().TryToGetPlayerBoards(Bind(this, &LeaderBoardMainMenuScreen::OnPlayerSuccess),
                                  Bind(this, &LeaderBoardMainMenuScreen::OnPlayersFailed));
}

void LeaderBoardMainMenuScreen::OnPlayerSuccess(std::vector<PlayerLeaderboard> world,
                                                std::vector<PlayerLeaderboard> local) {
    // Storing happens whichever tab is open. The lists are moved away here, so the drawing below
    // has to read them back from the board.
    _playerBoard.Store(std::move(world), std::move(local), CheckPlayerOrTeammateIsInTopPlayers);
    SetNoConnectionActive(false);
    // The player may have changed tabs while the request ran, and `ShowList` picks its board by
    // the open tab, not by the answer. A scope already chosen is kept; without one the world list
    // comes first.
    if (_subTapIndex == kPlayersTab) ShowList(_scope.value_or(BoardScope::World));
}

void LeaderBoardMainMenuScreen::OnTeamsSuccess(std::vector<TeamLeaderboard> world, std::vector<TeamLeaderboard> local) {
    _teamBoard.Store(std::move(world), std::move(local), CheckMyTeamIsInTopTeams);
    SetNoConnectionActive(false);
    // The test matters here because `ShowList` treats every tab but the players' as the teams tab,
    // the friends tab included.
    if (_subTapIndex == kTeamsTab) ShowList(_scope.value_or(BoardScope::World));
}

// The status code is dropped: whatever the cause, the player sees the no-connection panel.
void LeaderBoardMainMenuScreen::OnPlayersFailed(HttpStatusCode) {
    _playerBoard.Fail();
    OnNoInternet();
}

void LeaderBoardMainMenuScreen::OnTeamsFailed(HttpStatusCode) {
    _teamBoard.Fail();
    OnNoInternet();
}

void LeaderBoardMainMenuScreen::OnNoInternet() {
    ShowCircleRefresh(false);
    SetNoConnectionActive(true);
}

void LeaderBoardMainMenuScreen::ShowList(BoardScope scope) {
    SetScope(scope);
    // The popup was placed at the position of a tapped row, and that row is about to show
    // something else.
    _infoPopupElement->Hide();
    ShowCircleRefresh(false);
    if (_subTapIndex == kPlayersTab) {
        AssignPlayerBoardData(_playerBoard.Shown(scope));
    } else {
        AssignTeamBoardData(_teamBoard.Shown(scope));
    }
}

// Each button is enabled only while the other's list is shown. With World, the world button is off
// and the local one on. An empty scope equals neither value, so both buttons are off and dimmed.
void LeaderBoardMainMenuScreen::SetScope(std::optional<BoardScope> scope) {
    _scope = scope;
    const auto enable = [](ui::Button& button, bool isEnabled) {
        button.SetInteractable(isEnabled);
        button.GetNode().SetOpacity(isEnabled ? 1 : kDisabledOpacity);
    };
    enable(*_worldButton, scope == BoardScope::Local);
    enable(*_localButton, scope == BoardScope::World);
}

void LeaderBoardMainMenuScreen::AssignPlayerBoardData(std::span<const PlayerLeaderboard> list) {
    // An empty list adds a notice but does not end the method: the pool is still told to show 0
    // rows.
    if (list.empty()) Notify("ThereIsNoRecord");
    _playerItems.Show(list.size(), [&](ItemPlayersLeaderBoard& row, int i) {
        row.Init(i, list[i], list[i].playerId == Player().PlayerId());
    });
}

void LeaderBoardMainMenuScreen::AssignTeamBoardData(std::span<const TeamLeaderboard> list) {
    if (list.empty()) Notify("ThereIsNoRecord");
    const auto onClick = Bind(this, &LeaderBoardMainMenuScreen::OnItemTeamClicked);
    _teamItems.Show(list.size(), [&](ItemTeamsLeaderBoard& row, int i) {
        row.SetUp(i, list[i], list[i].id == Player().TeamId(), onClick);
    });
}

void LeaderBoardMainMenuScreen::ClearAllBoards() {
    _playerItems.HideAll();
    _teamItems.HideAll();
}

void LeaderBoardMainMenuScreen::PlayerNameChange(const std::string& name, int flagId, int64_t playerId) {
    // Entries are left alone while a check is running.
    if (_playerBoard.IsChecking()) return;
    for (const BoardScope scope : {BoardScope::World, BoardScope::Local}) {
        // The span reaches into the held board, so the edits below change the stored entry and
        // last beyond the present rows.
        const std::span list = _playerBoard.Shown(scope);
        const auto entry = std::ranges::find(list, playerId, &PlayerLeaderboard::playerId);
        // A player can stand in one list, in both or in neither, so a miss moves on to the next
        // scope.
        if (entry == list.end()) continue;
        entry->playerName = name;
        entry->flageId = flagId;
        // The rows mirror only the list on display, in the same order: an entry at offset 3 is
        // drawn by row 3. For the other list, changing the stored entry is enough.
        if (_subTapIndex == kPlayersTab && _scope == scope) {
            _playerItems.Rows()[entry - list.begin()]->SetNameAndFlag(name, flagId);
        }
    }
}

void LeaderBoardMainMenuScreen::OnJoinToTeamEvent() {
    // Moves the mark by comparing ids on the existing rows, without fetching or refilling the
    // board.
    for (const auto& row : _teamItems.Rows()) row->SetIsMyTeam(row->TeamId() == Player().TeamId());
}

void LeaderBoardMainMenuScreen::OnLeftTeamEvent(int64_t playerId, const std::string&) {
    // The event also names other members who leave; their going does not change which team is the
    // player's.
    if (playerId != Player().PlayerId()) return;
    for (const auto& row : _teamItems.Rows()) row->SetIsMyTeam(false);
}

void LeaderBoardMainMenuScreen::OnItemTeamClicked(int64_t teamId, Vec2 position) {
    // Set before the popup opens, because the answers to `TeamButtonClicked` are compared with it.
    _selectedTeamId = teamId;
    _infoPopupElement->Init(teamId, position);
}

Task<> LeaderBoardMainMenuScreen::TeamButtonClicked(int64_t teamId) {
    // The screen is awaited before the request is sent, so the answer has something to fill.
    const auto screen = co_await Screens().ShowAsync<TeamInfoScreen>(TeamInfoScreen::SCREEN_NAME);
    screen->ClearData(Bind(this, &LeaderBoardMainMenuScreen::JoinTeamClick));
    // The screen may be gone or another team chosen by the time the answer comes. After a tap on
    // team 7 and then on team 9, a late answer for 7 is ignored.
    const auto fill = [this, screen](int64_t answeredId, const TeamFullData& data) {
        if (screen && answeredId == _selectedTeamId) screen->SetFullData(answeredId, data);
    };
    Online().GetTeamFullData(teamId, Bind(this, fill), Bind(this, &LeaderBoardMainMenuScreen::GetTeamDataFailed));
}

void LeaderBoardMainMenuScreen::GetTeamDataFailed(int64_t teamId, HttpStatusCode code) {
    // Without this test, a late failure for an earlier team would close the screen that now shows
    // another one.
    if (teamId != _selectedTeamId) return;
    Menu().ShowHttpErrorPopup(code);
    Screens().CloseAsync(TeamInfoScreen::SCREEN_NAME);
}

void LeaderBoardMainMenuScreen::JoinTeamClick(int64_t teamId) {
    // Success only moves the menu to its team page; the marks on the rows follow in
    // `OnJoinToTeamEvent`.
    const auto onJoined = [] { Service<IMainMenuScroll>().MoveToContent(static_cast<int>(EMainMenuPanelTypes::Team)); };
    Online().TryJoinToTeam(teamId, Bind(this, onJoined),
                           Bind(this, [](HttpStatusCode code) { ExplainJoinFailure(code); }));
}

}  // namespace yumbo
