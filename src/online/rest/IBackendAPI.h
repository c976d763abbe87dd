// The game server's REST interface, one operation for each request. Each runs off the main thread and delivers the
// bare outcome; what a status means, and whether to try again, is for the online hub and its callers to decide.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "online/api/AccountRecords.h"
#include "online/api/LivesRecords.h"
#include "online/api/PlayerServerData.h"
#include "online/api/TeamRecords.h"
#include "online/api/TournamentRecords.h"
#include "online/transport/RequestResult.h"

namespace yumbo {

// Gives the rest of the game one abstract way to reach the server, so that callers depend on these
// signatures and not on how a request is sent. It keeps no player or session: the caller passes
// the ids and the session token with each call, and only the two authentications, the league data
// and the zone lookup do without a token. An operation answers with the status and text together,
// with the bare status where the text is of no use, or, for the referral reward, with a parsed
// record. The order of player id and token differs between methods, so check it at each call.
class IBackendAPI {
public:
    virtual ~IBackendAPI() = default;

    virtual const std::string& ServerURI() const = 0;  // Of the team channel.
    virtual const std::string& ServerURL() const = 0;  // The base of every REST address.

    // A negative ABIndex stands for no group: KelmServer then sends the Group header empty,
    // whereas 0 goes out as "0".
    virtual Task<RequestResult> AuthenticateByDevice(bool isShopOpen, const std::string& marketId, int ABIndex) = 0;
    virtual Task<RequestResult> AuthenticateByUserName(const std::string& userName, const std::string& password,
                                                       const std::string& marketId) = 0;
    // The device id is part of this request too, but the implementation adds it, so callers pass
    // only the token.
    virtual Task<RequestResult> SigninPlayer(const std::string& sessionToken, const PlayerSigninData& signinData) = 0;
    virtual Task<RequestResult> LoginUser(const std::string& sessionToken, const std::string& password,
                                          const PlayerLoginData& loginData) = 0;
    virtual Task<RequestResult> LogoutUser(const std::string& email, const std::string& password, std::int64_t playerId,
                                           const std::string& sessionToken) = 0;
    virtual Task<HttpStatusCode> ForgotPassword(const std::string& email, std::int64_t playerUserId,
                                                const std::string& sessionToken) = 0;
    virtual Task<RequestResult> SendNikeName(std::int64_t playerUserId, const std::string& sessionToken,
                                             const std::string& name, int flagId, const std::string& zoneId) = 0;

    // There is no player id parameter because the record carries one, and KelmServer derives the
    // request's validation code from it.
    virtual Task<RequestResult> SyncGameData(const std::string& sessionToken, const PlayerServerData& serverData) = 0;
    virtual Task<RequestResult> ChangeNameAndFlag(std::int64_t playerId, const std::string& sessionToken,
                                                  const std::string& name, int flagId) = 0;
    virtual Task<RequestResult> TryToGetLeagueData() = 0;
    virtual Task<RequestResult> CompleteLeague(const std::string& sessionToken, const PlayerLeagueData& leagueData) = 0;

    virtual Task<RequestResult> GetReferralCode(const std::string& sessionToken, std::int64_t playerId) = 0;
    // The token is taken by value, unlike elsewhere, because KelmServer implements this as a
    // coroutine: a reference parameter would not keep the caller's string alive across a
    // suspension.
    virtual Task<ReferralResult> GetReferralReward(std::string sessionToken, std::int64_t playerId) = 0;
    virtual Task<HttpStatusCode> TryToPromotePlayer(std::int64_t playerId, const std::string& sessionToken,
                                                    const std::string& referralCode) = 0;
    virtual Task<RequestResult> PlayersLeaderboard(std::int64_t playerUserId, const std::string& sessionToken,
                                                   const std::string& zoneId) = 0;
    virtual Task<RequestResult> TeamsLeaderboard(std::int64_t playerUserId, const std::string& sessionToken,
                                                 const std::string& zoneId) = 0;
    virtual Task<HttpStatusCode> SendFeedback(std::int64_t playerId, const std::string& sessionToken,
                                              const std::string& email, const std::string& marketId,
                                              const std::string& content) = 0;
    virtual Task<RequestResult> GetAdsConfig(std::int64_t playerId, const std::string& sessionToken) = 0;
    virtual Task<RequestResult> GetRemoteData(std::int64_t playerId, const std::string& sessionToken) = 0;
    // Takes no token and does not go below ServerURL: KelmServer asks a separately configured
    // address.
    virtual Task<RequestResult> RetriveZoneId() = 0;

    virtual Task<RequestResult> CreateTeam(const std::string& sessionToken, const CreateTeamData& createData) = 0;
    // Both ids are 64-bit integers, so swapping player and team compiles without a warning and
    // asks about the wrong ones.
    virtual Task<RequestResult> JoinTeam(std::int64_t playerUserId, std::int64_t teamId,
                                         const std::string& sessionToken) = 0;
    virtual Task<RequestResult> LeaveTeam(std::int64_t playerUserId, const std::string& sessionToken) = 0;
    virtual Task<RequestResult> CheckTeamState(std::int64_t playerUserId, const std::string& sessionToken) = 0;
    virtual Task<RequestResult> UpdateTeamInfo(const std::string& sessionToken, const NewTeamInfo& newInfo) = 0;
    virtual Task<RequestResult> TeamMemberInfo(std::int64_t playerUserId, std::int64_t teamId,
                                               const std::string& sessionToken) = 0;
    virtual Task<RequestResult> TeamFullData(std::int64_t playerId, std::int64_t teamId,
                                             const std::string& sessionToken) = 0;
    virtual Task<RequestResult> AvailableTeams(std::int64_t playerUserId, int playerLevel, const std::string& zoneId,
                                               const std::string& sessionToken) = 0;
    virtual Task<RequestResult> FindTeams(const std::string& searchPatern, std::int64_t playerUserId,
                                          const std::string& sessionToken) = 0;

    // The three lives requests take the same record and differ in KelmServer only by their path,
    // so the choice of method alone tells the server what is meant.
    virtual Task<RequestResult> GetAllLives(const PlayerUsedLivesData& usedData, const std::string& sessionToken) = 0;
    virtual Task<RequestResult> GetNewLives(const PlayerUsedLivesData& usedData, const std::string& sessionToken) = 0;
    virtual Task<RequestResult> SendUsedLives(const PlayerUsedLivesData& usedData, const std::string& sessionToken) = 0;

    // The caller supplies only the versions; the implementation adds the current time itself.
    virtual Task<RequestResult> SyncTournamentState(const std::vector<TournamentVersion>& tournamentVersions,
                                                    std::int64_t playerId, const std::string& sessionToken) = 0;
    virtual Task<RequestResult> TeamTournamentBoard(std::int64_t playerId, const std::string& sessionToken) = 0;
    virtual Task<RequestResult> StarTournamentBoard(std::int64_t playerId, const std::string& sessionToken) = 0;
    // The name becomes part of the path and not a query value: "Star" asks for
    // Tournament/StarTournamentReward, so it has to match a name that the server knows.
    virtual Task<RequestResult> TournamentReward(const std::string& tourName, std::int64_t playerId,
                                                 const std::string& sessionToken) = 0;
};

}  // namespace yumbo
