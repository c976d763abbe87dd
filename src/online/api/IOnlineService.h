// The online hub: the one door through which screens and managers reach the game server.
//
// Operations return at once and report later, on the main thread. Success is status 200 and nothing else. A failure
// carries the server's status or one made here: 503 no connection, 404 any other failure without an answer (time-outs
// too), 417 a local error or an unreadable answer. Nothing retries. Operations marked "guarded" report nothing when
// ResetServices was called while they waited.
#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Record.h"
#include "engine/core/Task.h"
#include "framework/HttpStatusCode.h"
#include "online/api/AccountRecords.h"
#include "online/api/AdsServerConfig.h"
#include "online/api/LeaderboardRecords.h"
#include "online/api/LivesRecords.h"
#include "online/api/PlayerServerData.h"
#include "online/api/TeamRecords.h"
#include "online/api/TournamentRecords.h"

namespace yumbo {

class IOnlineService {
public:
    using OnFailed = Callback<HttpStatusCode>;
    using OnTeamFailed = Callback<std::int64_t, HttpStatusCode>;  // The team asked for, and the status.
    template <class Row>
    using OnBoards = Callback<std::vector<Row>, std::vector<Row>>;  // World rows, then local rows.
    // A callback that the operation waits for. It is not skipped when its owner is gone.
    template <class Value>
    using Awaited = std::function<Task<>(Value)>;

    // The hub takes these from the player once the server has agreed.
    static constexpr int kCreateTeamCost = 100;
    static constexpr int kChangeNameCost = 150;

    virtual ~IOnlineService() = default;

    // For the application root.
    virtual void Initialization() = 0;
    virtual void TryToGetZoneId(Callback<std::string> onSuccess) = 0;

    virtual bool IsPlayerAuthenticted() const = 0;
    virtual void ResetAuthentication() = 0;
    // Drops the answers that guarded operations still wait for. Over when the team channel has closed.
    virtual Task<> ResetServices() = 0;

    // Account and progress.

    // By stored login when the profile has one. Otherwise by device, which does nothing once authenticated.
    virtual void Authenticate(Awaited<AuthenticationResult> onSuccess, Awaited<HttpStatusCode> onFaild,
                              bool isShopOpen) = 0;
    // Guarded. The record is not valid when the server has no copy to push.
    virtual void UpdateGameData(Awaited<PlayerServerData> onSuccess, OnFailed onFailed) = 0;
    // Guarded. Success gets the e-mail and the server's answer, the credential to store.
    virtual void TryToSigninPlayer(std::string password, std::string phoneNumber, std::string email,
                                   Callback<std::string, std::string> onSuccess, OnFailed onFailed) = 0;
    virtual void TryToLoginPlayer(std::string email, std::string password, Callback<> onSuccess, OnFailed onFialed) = 0;
    virtual void TryToLogoutPlayer(Callback<> onSuccess, OnFailed onFailed) = 0;
    virtual void TryToResetPassword(std::string email, Callback<> onSuccess, OnFailed onFailed) = 0;

    // Player services.

    // Stores the code in the profile. Reports at once when it is there already, or with 401 when the player has no id.
    virtual void RetriveReferralCode(Callback<> onSuccess, OnFailed onFailed) = 0;
    virtual void CheckReferralReward(Callback<ReferralResult> onSuccess, OnFailed onFailed) = 0;
    virtual void PromotePlayer(std::string referralCode, Callback<std::string> onSuccess, OnFailed onFailed) = 0;
    virtual void TryToGetPlayerBoards(OnBoards<PlayerLeaderboard> onSuccess, OnFailed onFailed) = 0;
    virtual void TryGetWorldTeamBoard(OnBoards<TeamLeaderboard> onSuccess, OnFailed onFailed) = 0;
    virtual void ContactUs(std::string email, std::string content, Callback<> onSuccess, OnFailed onFailed) = 0;
    virtual void ApplyNikeName(std::string name, int flagId, Callback<std::string> onSuccess, OnFailed onFailed) = 0;
    virtual void TryToChangeNameAndFlag(std::string name, int flagId, Callback<std::string, int> onChangeSuccess,
                                        OnFailed onChangeFailed) = 0;
    // Both callbacks get the request id back. The text is "<level limit>&<release version>&<league state>".
    virtual void TryPlayLeague(int requestId, Callback<int, std::string> onSuccess,
                               Callback<int, HttpStatusCode> onFailed) = 0;
    // Success gets the player's new league level.
    virtual void SendCompleteLeague(LevelMetaData levelMeta, Callback<int> onSuccess, OnFailed onFialed) = 0;
    // An empty answer calls neither callback.
    virtual void TryToCheckAdsConfig(Callback<AdsServerConfig> onCheckSuccess, OnFailed onCheckFailed) = 0;

    // The REST client has no such request yet: this logs an error and calls neither callback.
    template <class Data>
    void TryToSyncRemoteConfigs(Callback<Data> onSuccess, OnFailed onFailed) {
        SyncRemoteConfigText([onSuccess](const std::string& text) { onSuccess.Invoke(FromJsonText<Data>(text)); },
                             std::move(onFailed));
    }

    // Connectivity, judged by a page outside the game server.

    // Guarded, and silent once cancelled; a failure to get any answer is reported regardless.
    virtual void CheckInternetConnection(Callback<> onSuccess, OnFailed onFailed, std::stop_token token = {}) = 0;
    virtual Task<bool> IsConnectionToBackendAvailable() = 0;

    // Teams. Creating and joining fail with 200 when the profile already shows a team.

    virtual void TryToCreateTeam(std::string teamName, std::string description, int flagId, int requireLevel,
                                 int teamType, Callback<> onSuccess, OnFailed onFialed) = 0;
    // Guarded. Fails with 202 request registered, 204 no such team, 208 request pending, 241 removed earlier,
    // 242 denied, 250 full, 252 already in a team, 253 level too low.
    virtual void TryJoinToTeam(std::int64_t teamId, Callback<> joinSuccess, OnFailed joinFailed) = 0;
    // Guarded. Success gets the team that accepted the player, or 0 for no change. The token is not observed.
    virtual void CheckTeamState(Callback<std::int64_t> onSuccess, OnFailed onFailed, std::stop_token token = {}) = 0;
    // Guarded.
    virtual void GetTeamMemberInfo(std::int64_t teamId,
                                   Callback<std::int64_t, std::vector<PlayerTeamMemeber>> onSuccess,
                                   OnTeamFailed onFailed) = 0;
    virtual void GetTeamFullData(std::int64_t teamId, Callback<std::int64_t, TeamFullData> onSuccess,
                                 OnTeamFailed onFailed) = 0;
    virtual void TryEditTeam(std::int64_t teamId, std::string teamName, std::string description, int teamType,
                             int requireLevel, Callback<> onSuccess, OnFailed onFailed) = 0;
    // Both guarded. They fail with 204 when no team is found.
    virtual void TryGetAvailableTeam(Callback<TeamSearchResult> onSucess, OnFailed onFailed) = 0;
    virtual void SearchTeamByName(std::string searchPatern, Callback<TeamSearchResult> onSucess, OnFailed onFailed) = 0;

    // Gifted lives. All three are guarded, report the used lives and update the profile.

    virtual void GetAllExtraLives(Callback<> onSuccess, OnFailed onFailed) = 0;
    virtual void GetNewExtraLives(Callback<std::vector<ExtraLiveData>> onSuccess, OnFailed onFailed) = 0;
    // Success gets the number reported. Fails at once with 417 when there is none.
    virtual void SyncUsedLives(Callback<int> onSuccess, OnFailed onFailed) = 0;

    // Tournaments.

    // Guarded. Fails with 409 when the device's clock is wrong.
    virtual void CheckTournamentState(std::vector<TournamentVersion> tournamentVersions,
                                      Callback<TournamentStateData> onSuccess, OnFailed onFailed) = 0;
    virtual void GetTeamTournamentBoard(Callback<TeamTournamentData> onSuccess, OnFailed onFailed) = 0;
    virtual void GetStarTournamentBoard(Callback<StarTournamentData> onSuccess, OnFailed onFailed) = 0;
    // Success gets the type and the reward: packed for the star tournament, coins for the team tournament.
    virtual void TryClaimTournamentReward(ETournamentType tournamentType, Callback<ETournamentType, int> onSuccess,
                                          OnFailed onFailed) = 0;

    // Commands on the team channel. What comes of them arrives as events.

    virtual void TryEditTeam(std::string teamName, std::string description, int teamType, int requireLevel) = 0;
    virtual void SendingMessage(std::string chatText) = 0;
    virtual void AcceptJoinRequest(std::int64_t senderId) = 0;
    virtual void RejectJoinRequest(std::int64_t senderId) = 0;
    virtual void TryToKickMember(std::int64_t senderId) = 0;
    virtual void TryToAskForLife() = 0;
    virtual void DonateTeamMate(std::int64_t targetPlayer) = 0;
    virtual void ReprotAbuse(std::int64_t senderId, std::int64_t timeTick) = 0;

private:
    virtual void SyncRemoteConfigText(std::function<void(const std::string&)> deliver, OnFailed onFailed) = 0;
};

}  // namespace yumbo
