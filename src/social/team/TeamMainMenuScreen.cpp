/*
 * Decides what the Team page shows from the player's level, authentication, team id and the state
 * of the real-time channel. Showing the page, an authentication result and a due retry all lead to
 * RefreshSocialState, which starts the channel for a team member and checks for membership
 * otherwise. The channel's snapshot then fills the page in UpdateTeamDataSuccess, and the code it
 * stops with picks the way back in OnRealtimeStop. The retry and the membership check are delayed
 * tasks, tracked by their ids so that each can be cancelled.
 */
#include "social/team/TeamMainMenuScreen.h"

#include "board/api/IInputManager.h"
#include "engine/core/Device.h"
#include "engine/core/Preferences.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IVantoGameManager.h"
#include "menu/api/Dialogs.h"
#include "online/api/IRealTimeService.h"
#include "player/api/IRefreshProgress.h"
#include "player/api/Localized.h"
#include "social/common/Prompts.h"
#include "social/common/SocialServices.h"

namespace yumbo {

using namespace social;

namespace {

constexpr int kFirstTeamReward = 100;
constexpr const char* kAskLivesKey = "AskLives";

// In seconds.
constexpr double kRetryDelay = 9;
constexpr double kRetryDelayUnauthorized = 5;
constexpr double kCheckInterval = 20;
// The wait after a failed check, and after the player has left or been kicked.
constexpr double kSlowCheckInterval = 40;

bool IsAtHome() { return Service<IVantoGameManager>().GameState() == EGameState::Home; }

}  // namespace

void LayOut(TeamMainMenuScreen& page) {
    using namespace look;
    const Element gate = EmptyState("social/friends", "TeamsLocked", "TeamsLockedHint")
                             .Add(Pill("ui/lock", Format("TeamsUnlockLevel", TEAM_LEVEL_LIMIT)));
    BuildOn(page.GetNode(), Stack(Part(page._teamDetail).Hidden(), NoConnectionState().Into(page._noConnection),
                                  gate.Into(page._lowLevelSection), BusyCircle().Into(page._refreshCircle)));
}

void TeamMainMenuScreen::Initialization() {
    using Self = TeamMainMenuScreen;
    auto& pager = Service<IMainMenuScroll>();
    // The page can be reached by a drag or by a call, and both have to store the index that
    // IsCurrentPage compares.
    pager.OnDragEnd.Add(Bind(this, &Self::OnMoveToTeamTab));
    pager.OnMoveToContentCalled.Add(Bind(this, &Self::OnMoveToTeamTab));

    Events().ListenToEvent(ETypeEvent::OnUserKicked, Bind(this, &Self::OnUserKicked));
    Events().ListenToEvent(ETypeEvent::OnSocialDataSynced, Bind(this, &Self::UpdateTeamDataSuccess));
    Events().ListenToEvent(ETypeEvent::OnRealtimeServiceStart, Bind(this, &Self::RealtimeStarted));
    Events().ListenToEvent(ETypeEvent::OnRealTimeServiceStop, Bind(this, &Self::OnRealtimeStop));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &Self::RefreshProgress));
    Events().ListenToEvent(ETypeEvent::OnPlayerAuthenticate, Bind(this, &Self::OnPlayerAuthenticate));
    Events().ListenToEvent(ETypeEvent::OnPlayerAuthenticationFailed, Bind(this, &Self::OnPlayerAuthenticationFailed));
    Events().ListenToEvent(ETypeEvent::OnUserLeave, Bind(this, &Self::LeaveTeamSuccess));
    Events().ListenToEvent(ETypeEvent::OnRemoveAllTask, Bind(this, &Self::OnRemoveAllTask));
    Inputs().ListenToInput(EInputEvent::OnTeamInfoClick, Bind(this, &Self::ShowTeamInfoScreen));

    _teamDetail->Initialization(*this);
    _teamDetail->RegisterCallBacks(Bind(this, &Self::OnTapClick));
    // The event's handler also sets the starting state: no tasks due, the level gate decided, the
    // tabs empty.
    RefreshProgress();
    Menu().AdjustAspect(GetNode());
}

bool TeamMainMenuScreen::IsCurrentPage() const { return _footerIndex == static_cast<int>(EMainMenuPanelTypes::Team); }

// The footer index keeps its value while the game is away from home, so the game state is asked as
// well.
bool TeamMainMenuScreen::CanRefreshMenu() const { return IsAtHome() && IsCurrentPage(); }

void TeamMainMenuScreen::RefreshProgress() {
    CancelRetry();
    CancelStateCheck();
    // Comes before CanUseTeam, which takes both indicators away again when the level gate is
    // shown.
    ShowUnreachable();
    CanUseTeam();
    _teamDetail->ClearChat();
    DisableAllTabs();
}

// More than a question: for a locked player it also hides everything but the gate. For an unlocked
// one it removes the gate and leaves the rest to the caller.
bool TeamMainMenuScreen::CanUseTeam() {
    const bool isUnlocked = Player().GetCurrentLevel() >= TEAM_LEVEL_LIMIT;
    _lowLevelSection->SetActive(!isUnlocked);
    if (!isUnlocked) {
        _teamDetail->SetActivation(false);
        SetNoConnection(false);
        SetCircleEnableState(false);
    }
    return isUnlocked;
}

void TeamMainMenuScreen::DisableAllTabs() {
    _nextAvailavleTeam = {};
    _teamDetail->DisableAllTabContent();
}

void TeamMainMenuScreen::NoTeamState() {
    _nextAvailavleTeam = {};
    _teamDetail->SetNoTeamState();
}

void TeamMainMenuScreen::OnMoveToTeamTab(int tabIndex) {
    // Stored for other tabs too, and before the check that reads it, so that leaving the page is
    // noticed.
    _footerIndex = tabIndex;
    if (CanRefreshMenu()) RefreshSocialState();
}

void TeamMainMenuScreen::OnPlayerAuthenticate(const PlayerServerData&, int) {
    if (CanRefreshMenu()) RefreshSocialState();
}

void TeamMainMenuScreen::OnPlayerAuthenticationFailed(HttpStatusCode) {
    // A failure refreshes as well, so that the circle gives way to the no-connection state.
    if (CanRefreshMenu()) RefreshSocialState();
}

void TeamMainMenuScreen::RefreshSocialState() {
    if (!CanUseTeam()) return;
    if (!Online().IsPlayerAuthenticted()) {
        DisableAllTabs();
        ShowUnreachable();
    } else if (Player().TeamId() > 0) {
        StartRealTime(false);
    } else {
        NoTeamState();
        _teamDetail->SetActivation(true);
        SetNoConnection(false);
        SetCircleEnableState(false);
        // A team may have accepted the player in the meantime, which the page learns by asking the
        // server.
        CheckMemberShipState();
    }
}

// Until a try to reach the server has failed, the page shows that it is connecting.
void TeamMainMenuScreen::ShowUnreachable() {
    const bool hasFailed = Service<IRefreshProgress>().HasAuthenticationFailed();
    SetNoConnection(hasFailed);
    SetCircleEnableState(!hasFailed);
}

void TeamMainMenuScreen::StartRealTime(bool isDisablTaps) {
    auto& channel = Service<IRealTimeService>();
    // Each showing of the page may come here, so a channel that runs or is starting is left as it
    // is.
    if (channel.IsStarted() || channel.IsStarting() || !IsCurrentPage()) return;
    if (isDisablTaps) DisableAllTabs();
    // The check looks for a team, and the channel's snapshot will now bring it.
    CancelStateCheck();
    SetCircleEnableState(true);
    SetNoConnection(false);
    channel.StartService(Player().PlayerId(), Player().SessionToken(), Device::kAppVersion);
}

// The circle stays on, as a started channel has no data yet; UpdateTeamDataSuccess turns it off
// with the snapshot.
void TeamMainMenuScreen::RealtimeStarted() {
    SetNoConnection(false);
    // Without this, UpdateTeamDataSuccess would ignore the snapshots of a team joined after a
    // kick.
    _isPlayerKicked = false;
    _teamDetail->SetActivation(true);
    CancelRetry();
}

void TeamMainMenuScreen::OnRealtimeStop(HttpStatusCode code) {
    CancelRetry();
    if (code == HttpStatusCode::NoContent) {
        // Asked before the team id is cleared, because the notice is for someone who was a member
        // until now. NoTeamState follows the clearing, since it labels the tabs by membership.
        if (Player().IsTeamMember() && CanRefreshMenu()) Notify("YouLeftTheTeam");
        Player().SetTeamId(0);
        NoTeamState();
        _teamDetail->SetActivation(true);
        SetCircleEnableState(false);
    } else if (code == HttpStatusCode::Unauthorized) {
        // A successful authentication leads back to RefreshSocialState by itself; for a member the
        // retry does so after 5 seconds in any case.
        AskForAuthentication();
        if (Player().TeamId() > 0) ScheduleRetry(kRetryDelayUnauthorized);
    } else if (Player().TeamId() > 0) {
        // For a member, any other code counts as a lost connection: the tabs are emptied and the
        // next try comes after 9 seconds.
        SetNoConnection(true);
        SetCircleEnableState(false);
        DisableAllTabs();
        ScheduleRetry(kRetryDelay);
    } else if (CircleEnableState() && CanRefreshMenu()) {
        // The channel of a player who was just accepted failed before its snapshot named the team.
        SetCircleEnableState(false);
        NoTeamState();
        ScheduleStateCheck(kCheckInterval);
    }
}

void TeamMainMenuScreen::ScheduleRetry(double seconds) {
    // Away from the page no retry is needed, because the next showing refreshes the state anyway.
    if (!CanRefreshMenu()) return;
    _retryServiceTaskId = Tasks().StartDelayTask(Bind(this, &TeamMainMenuScreen::RefreshSocialState), seconds);
}

void TeamMainMenuScreen::CancelRetry() { Tasks().RemoveTask(std::exchange(_retryServiceTaskId, kNoTask)); }

void TeamMainMenuScreen::UpdateTeamDataSuccess(const PlayerSocialData& snapshot) {
    // A snapshot that arrives after the kick would bring the team's tabs back.
    if (_isPlayerKicked) return;
    _teamDetail->SetHasTeamState();
    SetCircleEnableState(false);
    // The reward is the welcome of a first team.
    const bool isNewMember = std::exchange(_isNewJoinMemeber, false);
    // The new-member flag is already taken down, so the reward replaces that welcome and does not
    // put it off until the next snapshot.
    if (snapshot.hasReward) {
        GrantFirstTeamReward();
    } else if (isNewMember) {
        ShowSuccess("NewTeam", "WellcomeToTeam");
    }
}

Task<> TeamMainMenuScreen::GrantFirstTeamReward() {
    const auto dialog = co_await Screens().ShowAsync<IDialogScreen>(IDialogScreen::ScreenName);
    // The coins are added as soon as the dialog is there, while the header is told to update its
    // count from the dialog's callback.
    Player().AddCoin(kFirstTeamReward);
    Events().BroadcastEvent<std::string, int, std::string, std::string>(ETypeEvent::OnCurrencyChange, "Coin",
                                                                        kFirstTeamReward, "Reward", "Team");
    dialog->Init(Localized("TeamMembership"), Unshaped("WelcomeToTheFirstOne") + "\n" + Unshaped("Award100Coin"),
                 Localized("Get100coins"),
                 Unowned([] { Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader); }));
}

void TeamMainMenuScreen::OnJoinedToPrivateTeam(int64_t) {
    BeginRequest();
    ShowSuccess("ConnectTeam", "WellcomeToTeam");
    // A kick from an earlier team must not block the snapshot of this one.
    _isPlayerKicked = false;
    if (CanRefreshMenu()) RefreshSocialState();
}

void TeamMainMenuScreen::SyncTeamDataSuccess(const PlayerSocialData&) {
    // Has to come first: it empties the member tab and disables its info button, and
    // SetHasTeamState then fills and enables them again.
    _teamDetail->DeactiveMyTeam();
    _teamDetail->SetHasTeamState();
}

bool TeamMainMenuScreen::AskLives() { return Preferences::GetInt(kAskLivesKey) == 1; }

void TeamMainMenuScreen::SetAskLives(bool hasAsked) { Preferences::SetInt(kAskLivesKey, hasAsked ? 1 : 0); }

void TeamMainMenuScreen::OnUserKicked(int64_t playerId, const std::string&) {
    // Other members' removals are reported here too; TeamDetailSection deals with those.
    if (playerId != Player().PlayerId()) return;
    ScheduleStateCheck(kSlowCheckInterval);
    NoTeamState();
    _isPlayerKicked = true;
}

void TeamMainMenuScreen::LeaveTeamSuccess(int64_t playerId, const std::string&) {
    if (playerId != Player().PlayerId()) return;
    ScheduleStateCheck(kSlowCheckInterval);
    // Cleared before NoTeamState, which labels the tabs by the player's membership.
    Player().ClearTeamData();
    NoTeamState();
    SetCircleEnableState(false);
}

void TeamMainMenuScreen::CheckMemberShipState() {
    Tasks().RemoveTask(std::exchange(_checkStateTaskId, kNoTask));
    // One request at a time: the flag stays up until an answer arrives or CancelStateCheck takes
    // it down.
    if (_isCheckingMemberShipState || !Online().IsPlayerAuthenticted()) return;
    _isCheckingMemberShipState = true;
    // A stop request cannot be taken back, so after a cancelled check a fresh source is needed, or
    // the new request would start out stopped.
    if (_checkToken.stop_requested()) _checkToken = {};
    Online().CheckTeamState(Bind(this, &TeamMainMenuScreen::OnStateCheckSuccess),
                            Bind(this, &TeamMainMenuScreen::OnStateCheckFailed), _checkToken.get_token());
}

void TeamMainMenuScreen::OnStateCheckSuccess(int64_t teamId) {
    _isCheckingMemberShipState = false;
    if (teamId <= 0) {
        // Asks again after 20 seconds while the page is shown. Elsewhere the checks end, and the
        // next showing starts them again.
        if (IsCurrentPage()) ScheduleStateCheck(kCheckInterval);
    } else if (CanRefreshMenu()) {
        StartRealTime(true);
        ShowSuccess("NewTeam", "WellcomeToTeam");
    } else {
        // A check that was due as the player left the page: the channel would not start, and the next showing would
        // check and welcome again. The team is kept for that showing instead, which welcomes once.
        Player().SetTeamId(teamId);
        _isNewJoinMemeber = true;
    }
}

void TeamMainMenuScreen::OnStateCheckFailed(HttpStatusCode code) {
    _isCheckingMemberShipState = false;
    // After Unauthorized a repeat would be pointless, as the check needs an authenticated player;
    // OnPlayerAuthenticate resumes it on the page.
    if (code != HttpStatusCode::Unauthorized && IsCurrentPage()) ScheduleStateCheck(kSlowCheckInterval);
}

void TeamMainMenuScreen::ScheduleStateCheck(double seconds) {
    // Replaces a check that is already waiting, so that at most one is due.
    Tasks().RemoveTask(_checkStateTaskId);
    _checkStateTaskId = Tasks().StartDelayTask(Bind(this, &TeamMainMenuScreen::CheckMemberShipState), seconds);
}

void TeamMainMenuScreen::CancelStateCheck() {
    Tasks().RemoveTask(std::exchange(_checkStateTaskId, kNoTask));
    // The line above removes a check that is still waiting; this stops one that is under way, and
    // lowers the flag so that the next can start.
    if (std::exchange(_isCheckingMemberShipState, false)) _checkToken.request_stop();
}

void TeamMainMenuScreen::OnRemoveAllTask() {
    // The id is reset first because ScheduleRetry may decline, and the id of a removed task would
    // then remain.
    if (std::exchange(_retryServiceTaskId, kNoTask) != kNoTask) ScheduleRetry(kRetryDelay);
    // The full interval starts over: a check that was due in 2 seconds now waits 20.
    if (_checkStateTaskId != kNoTask) ScheduleStateCheck(kCheckInterval);
}

}  // namespace yumbo
