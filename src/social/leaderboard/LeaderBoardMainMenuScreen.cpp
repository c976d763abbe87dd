/*
 * Runs the leaderboard page with its players, teams and friends tabs. Arriving at the page or
 * choosing a tab goes through SelectTap: ShowTab clears what the last tab left behind, then the
 * tab's handler shows a held board or asks the server. Without a sign-in, the handler is kept in
 * `_onPlayerAuthenticate` and runs again once the player is authenticated. While the name panel is
 * open it takes the place of the boards, and tabs cannot be changed.
 */
#include "social/leaderboard/LeaderBoardMainMenuScreen.h"

#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "framework/utility/StringExtensions.h"
#include "menu/api/IMainMenuScroll.h"
#include "social/common/Prompts.h"
#include "social/common/SocialServices.h"

namespace yumbo {

using namespace social;

void LeaderBoardMainMenuScreen::Initialization() {
    using Self = LeaderBoardMainMenuScreen;
    SetScope(std::nullopt);
    _infoPopupElement->Initialization(Bind(this, &Self::TeamButtonClicked));
    _inputName->Initialization(Bind(this, &Self::OnApplyName));
    // Not awaited, so the listeners below are attached without waiting for the rows.
    CreateListItems();

    auto& pager = Service<IMainMenuScroll>();
    pager.OnDragEnd.Add(Bind(this, &Self::OnMoveToLeaderBoardTab));
    pager.OnMoveToContentCalled.Add(Bind(this, &Self::OnMoveToLeaderBoardTab));
    pager.OnScrollBegin.Add(Bind(_infoPopupElement, &InfoPopupElement::Hide));
    _teamItems.Scroll().OnValueChanged().Add(Bind(this, [this](Vec2) { _infoPopupElement->Hide(); }));

    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &Self::ResetBoard));
    Events().ListenToEvent(ETypeEvent::OnPlayerAuthenticate, Bind(this, &Self::PlayerAuthenticated));
    Events().ListenToEvent(ETypeEvent::OnPlayerAuthenticationFailed, Bind(this, &Self::PlayerAuthenticationFailed));
    Events().ListenToEvent(ETypeEvent::OnWinGamePlay, Bind(this, &Self::OnWinGamePlay));
    Events().ListenToEvent(ETypeEvent::OnMemberScoreUpdate, Bind(this, &Self::OnTeamMemberScoreUpdate));
    Events().ListenToEvent(ETypeEvent::OnJoinedToPrivateTeam, Bind(this, &Self::OnJoinToTeamEvent));
    Events().ListenToEvent(ETypeEvent::OnJoinToPublicTeam, Bind(this, &Self::OnJoinToTeamEvent));
    Events().ListenToEvent(ETypeEvent::OnUserKicked, Bind(this, &Self::OnLeftTeamEvent));
    Events().ListenToEvent(ETypeEvent::OnUserLeave, Bind(this, &Self::OnLeftTeamEvent));
    Events().ListenToEvent(ETypeEvent::OnPlayerNameChange, Bind(this, &Self::PlayerNameChange));
    Menu().AdjustAspect(GetNode());
}

// A pair of rows a frame, so that neither start-up nor the first board waits for two hundred.
Task<> LeaderBoardMainMenuScreen::CreateListItems() {
    // The limit is also the most entries that HeldBoard::Shown returns, so a full board finds its
    // rows already made.
    for (size_t count = 1; count <= _playerBoard.kMostRows; ++count) {
        _playerItems.Reserve(count);
        _teamItems.Reserve(count);
        co_await NextFrame();
    }
}

void LeaderBoardMainMenuScreen::OnMoveToLeaderBoardTab(int pageIndex) {
    _infoPopupElement->Hide();
    // Two pager events lead here. The page is remembered on each call, so a repeated report of the
    // same page hides the bubble but does not load the board again.
    const bool isNewPage = std::exchange(_tabCach, pageIndex) != pageIndex;
    if (!isNewPage || pageIndex != static_cast<int>(EMainMenuPanelTypes::LeaderBoard)) return;
    if (Player().PlayerNikeName().empty()) {
        // OnApplyName starts the circle and closes the panel while a name is on its way, so the
        // panel is not opened again while the circle turns.
        if (!_circleRefresh->ActiveSelf()) ShowNamePanel(true);
        ClearAllBoards();
    } else {
        ShowNamePanel(false);
        SelectTap(kPlayersTab);
    }
}

void LeaderBoardMainMenuScreen::SelectTap(int index) {
    // The choice is refused by setting the tab buttons back to the current tab.
    if (_inputName->Activation()) return _buttonsTap->Show(_subTapIndex);
    ShowTab(index);
    if (index == kPlayersTab) OnPlayersTabPressed();
    if (index == kTeamsTab) OnTeamsTabPressed();
    if (index == kFriendsTab) OnFriendsTabPressed();
}

void LeaderBoardMainMenuScreen::ShowTab(int index) {
    _subTapIndex = index;
    _buttonsTap->Show(index);
    _playerItems.Scroll().GetNode().SetActive(index == kPlayersTab);
    _teamItems.Scroll().GetNode().SetActive(index == kTeamsTab);
    _noFriends->SetActive(false);
    // Drops the retry of the tab being left, so a late sign-in does not load it. SelectTap calls
    // the new tab's handler after this, and that handler stores its own.
    _onPlayerAuthenticate = {};
    _infoPopupElement->Hide();
    SetScope(std::nullopt);
}

void LeaderBoardMainMenuScreen::OnPlayersTabPressed() {
    if (!NeedsFetch(_playerBoard.IsFresh(), Bind(this, &LeaderBoardMainMenuScreen::OnPlayersTabPressed))) return;
    ShowCircleRefresh(true);
    // A check already under way will answer this press too, so only the circle is needed.
    if (!_playerBoard.IsChecking()) GetPlayersBoards();
}

void LeaderBoardMainMenuScreen::OnTeamsTabPressed() {
    if (!NeedsFetch(_teamBoard.IsFresh(), Bind(this, &LeaderBoardMainMenuScreen::OnTeamsTabPressed))) return;
    if (_teamBoard.IsChecking()) return;
    ShowCircleRefresh(true);
    // Marked before the request goes out, so that another press does not send a second one.
    // HeldBoard's Store or Fail takes the mark away.
    _teamBoard.BeginCheck();
    Online().TryGetWorldTeamBoard(Bind(this, &LeaderBoardMainMenuScreen::OnTeamsSuccess),
                                  Bind(this, &LeaderBoardMainMenuScreen::OnTeamsFailed));
}

// Shows a board that is still held, or that there is no connection; otherwise it is for the caller to fetch.
bool LeaderBoardMainMenuScreen::NeedsFetch(bool isFresh, Callback<> tabHandler) {
    _onPlayerAuthenticate = std::move(tabHandler);
    // Freshness is tested before the sign-in, so a board fetched 10 minutes ago is shown even
    // offline. After 20 minutes it is past the 15-minute limit, and a connection is needed.
    if (isFresh) {
        SetNoConnectionActive(false);
        ShowList(BoardScope::World);
        return false;
    }
    if (Online().IsPlayerAuthenticted()) return true;
    AskForAuthentication();
    SetNoConnectionActive(true);
    return false;
}

Task<> LeaderBoardMainMenuScreen::OnFriendsTabPressed() {
    // The circle is shown only until the first check has finished; later visits keep the page as
    // it is while they wait.
    if (!_checkedListFriend) ShowCircleRefresh(true);
    const bool isReachable = co_await Online().IsConnectionToBackendAvailable();
    _checkedListFriend = true;
    // The player may have changed tabs during the wait, and the friends view must not cover the
    // new one.
    if (_subTapIndex != kFriendsTab) co_return;
    ShowCircleRefresh(false);
    ShowConnectButton(false);
    _noFriends->SetActive(true);
    SetNoConnectionActive(!isReachable);
}

void LeaderBoardMainMenuScreen::OnConnect() {
    Service<IMainMenuScroll>().MoveToContent(static_cast<int>(EMainMenuPanelTypes::Home));
    Screens().ShowAsync("LoginScreen");
}

void LeaderBoardMainMenuScreen::ResetBoard() {
    _infoPopupElement->Hide();
    // An empty board has no fetch time and no check under way, so the next visit to its tab asks
    // the server again.
    _playerBoard = {};
    _teamBoard = {};
    _inputName->ResetPanel();
    SetNoConnectionActive(false);
    ClearAllBoards();
    SetScope(std::nullopt);
}

void LeaderBoardMainMenuScreen::PlayerAuthenticated(const PlayerServerData&, int) {
    // Emptied before the call, not after: the handler goes through NeedsFetch, which stores a new
    // retry that must not be wiped.
    std::exchange(_onPlayerAuthenticate, {})();
}

void LeaderBoardMainMenuScreen::PlayerAuthenticationFailed(HttpStatusCode) {
    ShowCircleRefresh(false);
    _onPlayerAuthenticate = {};
    // A player without a name is asked for one instead of being told about the connection.
    if (StringExtensions::IsNullOrWhiteSpace(Player().PlayerNikeName())) return ShowNamePanel(true);
    SetNoConnectionActive(true);
}

void LeaderBoardMainMenuScreen::OnApplyName(const std::string& name, int flagId) {
    if (!Online().IsPlayerAuthenticted()) {
        // Being signed out is treated as a failed request, so the panel opens again with an
        // explanation just as it does after a refusal by the server.
        OnSendNameFailed(HttpStatusCode::ServiceUnavailable);
        return AskForAuthentication();
    }
    ShowNamePanel(false);
    ShowCircleRefresh(true);
    // ShowTab, not SelectTap, because the board is to be fetched only after the name is accepted,
    // in OnSendNameSuccess.
    ShowTab(kPlayersTab);
    Online().ApplyNikeName(name, flagId, Bind(this, &LeaderBoardMainMenuScreen::OnSendNameSuccess),
                           Bind(this, &LeaderBoardMainMenuScreen::OnSendNameFailed));
}

void LeaderBoardMainMenuScreen::OnSendNameSuccess(const std::string&) {
    // The sign-in can be lost while the name is being sent; the board then waits for the next one.
    if (Online().IsPlayerAuthenticted()) return GetPlayersBoards();
    _onPlayerAuthenticate = Bind(this, &LeaderBoardMainMenuScreen::OnPlayersTabPressed);
    AskForAuthentication();
}

void LeaderBoardMainMenuScreen::OnSendNameFailed(HttpStatusCode code) {
    ShowCircleRefresh(false);
    ShowNamePanel(true);
    ExplainNameFailure(code);
}

void LeaderBoardMainMenuScreen::ShowNamePanel(bool show) {
    _inputName->SetActivation(show);
    // Has to follow SetActivation, since it reads the panel's state to decide whether the boards
    // may be seen.
    SetNoConnectionActive(false);
}

void LeaderBoardMainMenuScreen::SetNoConnectionActive(bool show) {
    // With the name panel open, both the notice and the boards are hidden; otherwise exactly one
    // of them is active.
    _noConnection->SetActive(show && !_inputName->Activation());
    _rootObjects->SetActive(!show && !_inputName->Activation());
}

}  // namespace yumbo
