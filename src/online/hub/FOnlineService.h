// The online hub. It owns the REST client and the team channel, fills each request from the player's profile, and turns
// answers into changes of the profile, events and callbacks. The application root owns it; it registers itself as
// IOnlineService. Its operations are split by area over the FOnlineService*.cpp files, and share the course that
// Operation.h lays down.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "online/OnlineSettings.h"
#include "online/api/IOnlineService.h"

namespace yumbo {

// Declarations are enough here, as the members hold these types through pointers and the functions
// only name them in their signatures. A source file that calls into them includes their headers.
class IBackendAPI;
class IPlayerProfile;
class IRealTimeService;
class TeamChannelHandlers;
struct Operation;
struct RequestResult;

// Requests run as coroutines and callbacks that keep a plain pointer to the hub, so it must
// outlive those under way. Answers that must not survive a reset are tied to the request
// generation; the rest are delivered whenever they come.
class FOnlineService : public Object, public IOnlineService {
public:
    explicit FOnlineService(OnlineSettings settings = OnlineSettings::Load());
    ~FOnlineService() override;

    // Once every manager exists, and before any operation.
    void Initialization() override;

    // Asks the geo-location service for the player's country. A failure is silent.
    void TryToGetZoneId(Callback<std::string> onSuccess) override;

    // Tells whether a login or an authentication has succeeded since the last ResetAuthentication,
    // not whether the channel is open.
    bool IsPlayerAuthenticted() const override { return _isAuthenticated; }
    // Clears the flag alone; the profile, the channel and the request generation stay as they are.
    // Without this call, Authenticate does nothing for a player who has no stored login and is
    // already authenticated.
    void ResetAuthentication() override { _isAuthenticated = false; }
    // Makes the stamped operations under way outdated at once; the returned task covers only the
    // closing of the channel.
    Task<> ResetServices() override;

    // May return without calling either callback: when the profile is missing, or when a player
    // without a stored login is already authenticated. A caller must not wait for an answer in
    // those cases.
    void Authenticate(Awaited<AuthenticationResult> onSuccess, Awaited<HttpStatusCode> onFaild,
                      bool isShopOpen) override;
    // After a blank answer, onSuccess receives a default PlayerServerData, so a caller has to tell
    // that from a real copy of the progress.
    void UpdateGameData(Awaited<PlayerServerData> onSuccess, OnFailed onFailed) override;
    // onSuccess receives the email that was passed in and then the server's answer as unparsed
    // text.
    void TryToSigninPlayer(std::string password, std::string phoneNumber, std::string email,
                           Callback<std::string, std::string> onSuccess, OnFailed onFailed) override;
    void TryToLoginPlayer(std::string email, std::string password, Callback<> onSuccess, OnFailed onFialed) override;
    void TryToLogoutPlayer(Callback<> onSuccess, OnFailed onFailed) override;
    void TryToResetPassword(std::string email, Callback<> onSuccess, OnFailed onFailed) override;

    // onSuccess carries no code: read it from the profile, where it is stored first. Either
    // callback may run before this call returns.
    void RetriveReferralCode(Callback<> onSuccess, OnFailed onFailed) override;
    void CheckReferralReward(Callback<ReferralResult> onSuccess, OnFailed onFailed) override;
    void PromotePlayer(std::string referralCode, Callback<std::string> onSuccess, OnFailed onFailed) override;
    // onSuccess receives the world list first and the local one second; the team board below keeps
    // the same order.
    void TryToGetPlayerBoards(OnBoards<PlayerLeaderboard> onSuccess, OnFailed onFailed) override;
    void TryGetWorldTeamBoard(OnBoards<TeamLeaderboard> onSuccess, OnFailed onFailed) override;
    void ContactUs(std::string email, std::string content, Callback<> onSuccess, OnFailed onFailed) override;
    void ApplyNikeName(std::string name, int flagId, Callback<std::string> onSuccess, OnFailed onFailed) override;
    // Takes the price in coins from the profile, but only once the server has accepted the change.
    void TryToChangeNameAndFlag(std::string name, int flagId, Callback<std::string, int> onChangeSuccess,
                                OnFailed onChangeFailed) override;
    // requestId is not sent to the server. It comes back as the first argument of both callbacks,
    // so that a caller can match an answer to its request.
    void TryPlayLeague(int requestId, Callback<int, std::string> onSuccess,
                       Callback<int, HttpStatusCode> onFailed) override;
    void SendCompleteLeague(LevelMetaData levelMeta, Callback<int> onSuccess, OnFailed onFialed) override;
    // An empty answer calls neither callback.
    void TryToCheckAdsConfig(Callback<AdsServerConfig> onCheckSuccess, OnFailed onCheckFailed) override;

    // A stopped token silences a successful probe, not one that has failed.
    void CheckInternetConnection(Callback<> onSuccess, OnFailed onFailed, std::stop_token token) override;
    Task<bool> IsConnectionToBackendAvailable() override;

    void TryToCreateTeam(std::string teamName, std::string description, int flagId, int requireLevel, int teamType,
                         Callback<> onSuccess, OnFailed onFialed) override;
    void TryJoinToTeam(std::int64_t teamId, Callback<> joinSuccess, OnFailed joinFailed) override;
    void CheckTeamState(Callback<std::int64_t> onSuccess, OnFailed onFailed, std::stop_token token) override;
    void GetTeamMemberInfo(std::int64_t teamId, Callback<std::int64_t, std::vector<PlayerTeamMemeber>> onSuccess,
                           OnTeamFailed onFailed) override;
    void GetTeamFullData(std::int64_t teamId, Callback<std::int64_t, TeamFullData> onSuccess,
                         OnTeamFailed onFailed) override;
    void TryEditTeam(std::int64_t teamId, std::string teamName, std::string description, int teamType, int requireLevel,
                     Callback<> onSuccess, OnFailed onFailed) override;
    void TryGetAvailableTeam(Callback<TeamSearchResult> onSucess, OnFailed onFailed) override;
    void SearchTeamByName(std::string searchPatern, Callback<TeamSearchResult> onSucess, OnFailed onFailed) override;

    // Hands the received lives to the profile as the full set, where GetNewExtraLives hands them
    // over as additions and also passes them to onSuccess.
    void GetAllExtraLives(Callback<> onSuccess, OnFailed onFailed) override;
    void GetNewExtraLives(Callback<std::vector<ExtraLiveData>> onSuccess, OnFailed onFailed) override;
    // Fails at once with ExpectationFailed when no used lives are waiting to be reported;
    // otherwise onSuccess receives the number that was reported.
    void SyncUsedLives(Callback<int> onSuccess, OnFailed onFailed) override;

    void CheckTournamentState(std::vector<TournamentVersion> tournamentVersions,
                              Callback<TournamentStateData> onSuccess, OnFailed onFailed) override;
    void GetTeamTournamentBoard(Callback<TeamTournamentData> onSuccess, OnFailed onFailed) override;
    void GetStarTournamentBoard(Callback<StarTournamentData> onSuccess, OnFailed onFailed) override;
    void TryClaimTournamentReward(ETournamentType tournamentType, Callback<ETournamentType, int> onSuccess,
                                  OnFailed onFailed) override;

    void TryEditTeam(std::string teamName, std::string description, int teamType, int requireLevel) override;
    void SendingMessage(std::string chatText) override;
    void AcceptJoinRequest(std::int64_t senderId) override;
    void RejectJoinRequest(std::int64_t senderId) override;
    void TryToKickMember(std::int64_t senderId) override;
    void TryToAskForLife() override;
    void DonateTeamMate(std::int64_t targetPlayer) override;
    void ReprotAbuse(std::int64_t senderId, std::int64_t timeTick) override;

private:
    // Being private here, it is called through the IOnlineService interface and not on the hub's
    // own type. It delivers the text unparsed, and an empty text reaches neither callback.
    void SyncRemoteConfigText(std::function<void(const std::string&)> deliver, OnFailed onFailed) override;

    // These three are read anew at each call, so a request carries the values of the moment it is
    // made. The first two need the profile, hence a finished Initialization.
    std::int64_t PlayerId() const;
    std::string Token() const;
    std::string MarketId() const;

    // An operation has to pass through here to be dropped after ResetServices; login and logout,
    // for instance, do not.
    Operation GenerationGuarded(Operation operation) const;
    bool IsOutdated(const Operation& operation) const;

    // Waits for the request, and passes a successful answer on: as nothing but its success, as text, as a number or as
    // a record.
    Task<> OnStatus(Task<HttpStatusCode> request, Operation operation, std::function<void()> handle);
    Task<> OnText(Task<RequestResult> request, Operation operation, std::function<void(const std::string&)> handle);
    template <class Number>
    void OnNumber(Task<RequestResult> request, Operation operation, std::function<void(Number)> handle);
    template <class Data>
    void OnRecord(Task<RequestResult> request, Operation operation, std::function<void(const Data&)> handle);
    // Takes a text that has already arrived, for an operation that must look at it before it is
    // read as a record, as TryToCheckAdsConfig does.
    template <class Data>
    Task<> Deliver(std::string text, Operation operation, std::function<void(const Data&)> handle);

    // The Finish coroutines take their arguments by value, because the function that starts them
    // returns while they are suspended, and a reference to its locals would then dangle.
    Task<> FinishAuthentication(Task<RequestResult> request, bool isStoredLogin,
                                Awaited<AuthenticationResult> onSuccess, Awaited<HttpStatusCode> onFaild);
    Task<> FinishLogin(std::string answer, Callback<> onSuccess, Operation operation);
    Task<> FinishSync(std::string answer, Awaited<PlayerServerData> onSuccess, Operation operation);
    Task<> FinishReferralReward(Callback<ReferralResult> onSuccess, OnFailed onFailed);
    Task<> FinishProbe(Callback<> onSuccess, Operation operation, std::stop_token token);
    Task<HttpAnswer> Probe(std::chrono::milliseconds timeout);

    // A copy of the used ids with their count. Take it once per request, since the same count
    // later decides how many are forgotten.
    PlayerUsedLivesData UsedLives() const;
    Operation LivesOperation(std::string name, OnFailed onFailed) const;
    void StopRealTime();

    // The order of these fields is the order of construction: the settings first, then the client,
    // the channel and the handlers. Destruction runs backwards, so the handlers go before the
    // channel that they refer to.
    OnlineSettings _settings;
    std::uint32_t _branchId = 0;  // The request generation.
    bool _isAuthenticated = false;
    std::unique_ptr<IBackendAPI> _backend;
    std::unique_ptr<IRealTimeService> _realTime;
    std::unique_ptr<TeamChannelHandlers> _handlers;
    // Empty until Initialization; only Authenticate checks for that.
    Ref<IPlayerProfile> _playerProfile;
};

}  // namespace yumbo
