// The REST client: turns each operation into an address, headers and a body, and runs the exchange on a worker. It has
// no cache, no queue and no retries, so answers may come in any order. The online hub owns it.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "online/OnlineSettings.h"
#include "online/rest/IBackendAPI.h"
#include "online/transport/HttpUtility.h"

namespace yumbo {

// Declares one method per server operation, and each returns a Task at once instead of the answer.
// The private helpers split the work: Address makes the URL, the Get and Post helpers pair it with
// headers or a body, and Run takes the exchange as a callable that is given the HttpOptions. Since
// answers keep no order, a caller that needs one operation's outcome before the next must wait for
// the first Task.
class KelmServer : public Object, public IBackendAPI {
public:
    // The settings come in by value and stay in _settings for the client's whole life, so the
    // caller need not keep its own object alive.
    explicit KelmServer(OnlineSettings settings);

    // This and ServerURL read two separate settings, so neither can stand in for the other. Both
    // return references into _settings, which are valid only while the client lives.
    const std::string& ServerURI() const override { return _settings.serverUri; }
    const std::string& ServerURL() const override { return _settings.serverAddress; }

    // In a result that HttpUtility builds, the text is the answer's body only when the status is
    // 200. With any other status it is a reason phrase or an error text, so check the status
    // before parsing.
    Task<RequestResult> AuthenticateByDevice(bool isShopOpen, const std::string& marketId, int ABIndex) override;
    Task<RequestResult> AuthenticateByUserName(const std::string& userName, const std::string& password,
                                               const std::string& marketId) override;
    // The token is an argument here and in the other calls that need one, because the class has no
    // member for it. Keeping the current token is the caller's job.
    Task<RequestResult> SigninPlayer(const std::string& sessionToken, const PlayerSigninData& signinData) override;
    Task<RequestResult> LoginUser(const std::string& sessionToken, const std::string& password,
                                  const PlayerLoginData& loginData) override;
    // Three of the four arguments are strings, so swapping the email, password or token still
    // compiles.
    Task<RequestResult> LogoutUser(const std::string& email, const std::string& password, std::int64_t playerId,
                                   const std::string& sessionToken) override;
    // Only the status comes back, so the caller has to tell the cases apart by number: from
    // HttpUtility, 503 means no connection, 404 may mean a lost exchange as well as the server's
    // own answer, and 417 may mean a local failure.
    Task<HttpStatusCode> ForgotPassword(const std::string& email, std::int64_t playerUserId,
                                        const std::string& sessionToken) override;
    Task<RequestResult> SendNikeName(std::int64_t playerUserId, const std::string& sessionToken,
                                     const std::string& name, int flagId, const std::string& zoneId) override;

    Task<RequestResult> SyncGameData(const std::string& sessionToken, const PlayerServerData& serverData) override;
    Task<RequestResult> ChangeNameAndFlag(std::int64_t playerId, const std::string& sessionToken,
                                          const std::string& name, int flagId) override;
    // Takes no token and no player id, as does RetriveZoneId, so a caller can use either without a
    // session at hand.
    Task<RequestResult> TryToGetLeagueData() override;
    Task<RequestResult> CompleteLeague(const std::string& sessionToken, const PlayerLeagueData& leagueData) override;

    Task<RequestResult> GetReferralCode(const std::string& sessionToken, std::int64_t playerId) override;
    // The token is taken by value, unlike in the other calls, so the operation has its own string
    // whatever becomes of the caller's. The result type differs too: a ReferralResult in place of
    // the general RequestResult.
    Task<ReferralResult> GetReferralReward(std::string sessionToken, std::int64_t playerId) override;
    Task<HttpStatusCode> TryToPromotePlayer(std::int64_t playerId, const std::string& sessionToken,
                                            const std::string& referralCode) override;
    // Both leaderboard calls take the token before the zone, while AvailableTeams takes the zone
    // before the token. All are strings, so a swapped pair compiles.
    Task<RequestResult> PlayersLeaderboard(std::int64_t playerUserId, const std::string& sessionToken,
                                           const std::string& zoneId) override;
    Task<RequestResult> TeamsLeaderboard(std::int64_t playerUserId, const std::string& sessionToken,
                                         const std::string& zoneId) override;
    Task<HttpStatusCode> SendFeedback(std::int64_t playerId, const std::string& sessionToken, const std::string& email,
                                      const std::string& marketId, const std::string& content) override;
    Task<RequestResult> GetAdsConfig(std::int64_t playerId, const std::string& sessionToken) override;
    Task<RequestResult> GetRemoteData(std::int64_t playerId, const std::string& sessionToken) override;
    Task<RequestResult> RetriveZoneId() override;

    Task<RequestResult> CreateTeam(const std::string& sessionToken, const CreateTeamData& createData) override;
    // Both ids are 64-bit integers, with the player first and the team second here, in
    // TeamMemberInfo and in TeamFullData. The compiler will not notice them reversed.
    Task<RequestResult> JoinTeam(std::int64_t playerUserId, std::int64_t teamId,
                                 const std::string& sessionToken) override;
    Task<RequestResult> LeaveTeam(std::int64_t playerUserId, const std::string& sessionToken) override;
    Task<RequestResult> CheckTeamState(std::int64_t playerUserId, const std::string& sessionToken) override;
    Task<RequestResult> UpdateTeamInfo(const std::string& sessionToken, const NewTeamInfo& newInfo) override;
    Task<RequestResult> TeamMemberInfo(std::int64_t playerUserId, std::int64_t teamId,
                                       const std::string& sessionToken) override;
    Task<RequestResult> TeamFullData(std::int64_t playerId, std::int64_t teamId,
                                     const std::string& sessionToken) override;
    Task<RequestResult> AvailableTeams(std::int64_t playerUserId, int playerLevel, const std::string& zoneId,
                                       const std::string& sessionToken) override;
    Task<RequestResult> FindTeams(const std::string& searchPatern, std::int64_t playerUserId,
                                  const std::string& sessionToken) override;

    Task<RequestResult> GetAllLives(const PlayerUsedLivesData& usedData, const std::string& sessionToken) override;
    Task<RequestResult> GetNewLives(const PlayerUsedLivesData& usedData, const std::string& sessionToken) override;
    Task<RequestResult> SendUsedLives(const PlayerUsedLivesData& usedData, const std::string& sessionToken) override;

    // One call carries the versions of several tournaments in a list, whereas TournamentReward
    // names a single one.
    Task<RequestResult> SyncTournamentState(const std::vector<TournamentVersion>& tournamentVersions,
                                            std::int64_t playerId, const std::string& sessionToken) override;
    Task<RequestResult> TeamTournamentBoard(std::int64_t playerId, const std::string& sessionToken) override;
    Task<RequestResult> StarTournamentBoard(std::int64_t playerId, const std::string& sessionToken) override;
    Task<RequestResult> TournamentReward(const std::string& tourName, std::int64_t playerId,
                                         const std::string& sessionToken) override;

private:
    // The version fills {0} of the path, and the values fill the rest, escaped.
    template <class... Values>
    std::string Address(const char* path, const Values&... values) const;

    // The URL and headers are taken by value, so that they can be moved into work that runs after
    // the calling method has returned.
    Task<RequestResult> Get(std::string url, HttpHeaders headers = {});
    Task<RequestResult> PostText(std::string url, std::string text);
    template <class Body>
    Task<RequestResult> PostJson(std::string url, Body body, HttpHeaders headers = {});
    // HttpUtility signs the JSON text exactly as it is sent, so the body must be complete before
    // it is written out and signed.
    template <class Body>
    Task<RequestResult> PostSigned(std::string url, Body body);

    // A request that cannot be built is logged and reads as 417.
    Task<RequestResult> Run(std::function<RequestResult(const HttpOptions&)> exchange);
    // Takes over the request's Task and keeps only its status. It suits the operations that
    // promise an HttpStatusCode, and the text of the result does not reach their callers.
    Task<HttpStatusCode> StatusOf(Task<RequestResult> request);

    OnlineSettings _settings;
};

}  // namespace yumbo
