// The main menu's Team page. It decides what the page shows, keeps the team channel going while a member looks at it,
// asks whether a player without a team has been accepted somewhere, and runs every team request
// (TeamMainMenuScreenRequests.cpp). It never stops the channel: the online hub does, when a level loads.
#pragma once

#include <stop_token>

#include "framework/tasks/ITaskManager.h"
#include "menu/api/MenuSlots.h"
#include "social/team/TeamDetailSection.h"

namespace yumbo {

class InputNameScreen;

struct PlayerServerData;

class TeamMainMenuScreen final : public Component, public IMenuSlotContent {
public:
    void Initialization() override;

    // Both ask for a nickname first if the player has none.
    void CreateTeam(const TeamSettings& settings, int flagId);
    void JoinTeamClick(int64_t teamId);
    void SearchButtonClick(const std::string& textSearch);
    Task<> ShowMyTeamInfoScreen();
    Task<> TryToKickUser(int64_t playerId);

    // For a server that announces an accepted request, or a team's data, by itself.
    void OnJoinedToPrivateTeam(int64_t teamId);
    void SyncTeamDataSuccess(const PlayerSocialData& snapshot);
    // Kept in the preferences.
    static bool AskLives();
    static void SetAskLives(bool hasAsked);

    // Whether the page is on the screen.
    bool CanRefreshMenu() const;
    bool CircleEnableState() const { return _refreshCircle->ActiveSelf(); }

private:
    friend void LayOut(TeamMainMenuScreen& page);

    void SetCircleEnableState(bool isBusy) { _refreshCircle->SetActive(isBusy); }
    void SetNoConnection(bool isShown) { _noConnection->SetActive(isShown); }
    bool IsCurrentPage() const;

    // What the page shows.
    void RefreshProgress();
    bool CanUseTeam();
    void DisableAllTabs();
    void NoTeamState();
    void OnMoveToTeamTab(int tabIndex);
    void OnPlayerAuthenticate(const PlayerServerData& data, int group);
    void OnPlayerAuthenticationFailed(HttpStatusCode code);
    void RefreshSocialState();
    void ShowUnreachable();

    // The team channel.
    void StartRealTime(bool isDisablTaps);
    void RealtimeStarted();
    void OnRealtimeStop(HttpStatusCode code);
    void ScheduleRetry(double seconds);
    void CancelRetry();
    void UpdateTeamDataSuccess(const PlayerSocialData& snapshot);
    Task<> GrantFirstTeamReward();
    void OnUserKicked(int64_t playerId, const std::string& name);
    void LeaveTeamSuccess(int64_t playerId, const std::string& name);

    // The membership check.
    void CheckMemberShipState();
    void OnStateCheckSuccess(int64_t teamId);
    void OnStateCheckFailed(HttpStatusCode code);
    void ScheduleStateCheck(double seconds);
    void CancelStateCheck();
    void OnRemoveAllTask();

    // Requests and their answers.
    void BeginRequest();
    void CreateTeamSuccess();
    void CreateTeamFailed(HttpStatusCode code);
    void JoinToTeamSuccess();
    void JoinToTeamFailed(HttpStatusCode code);
    void RecoverFromRefusal(HttpStatusCode code);
    Task<> AskForNikeName(Callback<> pendingAction);
    void SetNikeName(const std::string& nikeName, int flagId, Callback<> AfterSetNameSuccess);
    void OnSendNameFailed(HttpStatusCode code);
    void AbandonNikeName();
    void OnLeaveMyteam();
    void TryToLeaveMyTeam();
    Task<> OnTeamInfoEdit();
    void TryToEditTeamInfo(const TeamSettings& settings);
    void SearchTeamSuccess(const TeamSearchResult& result);
    void SearchTeamFailed(HttpStatusCode code);
    void OnTapClick(int index);
    void ShowAvailableTeam();
    void GetTeamsSuccess(const TeamSearchResult& result);
    void GetTeamsFailed(HttpStatusCode code);
    Task<> ShowTeamInfoScreen(TeamPrimaryData teamData);

    Ref<Node> _refreshCircle;
    Ref<Node> _noConnection;
    Ref<Node> _lowLevelSection;
    Ref<TeamDetailSection> _teamDetail;
    Ref<InputNameScreen> _nameScreen;  // while a first name is asked for

    int _footerIndex = 0;
    TaskId _retryServiceTaskId = kNoTask;
    TaskId _checkStateTaskId = kNoTask;
    bool _isCheckingMemberShipState = false;
    std::stop_source _checkToken;
    bool _isPlayerKicked = false;    // snapshots are ignored until the channel starts again
    bool _isNewJoinMemeber = false;  // the next snapshot brings the welcome
    DateTime _nextAvailavleTeam;     // the suggested teams are not fetched again before this
};

}  // namespace yumbo
