/*
 * Turns operations on the game server into HTTP exchanges on worker threads. Typically an
 * operation picks a path from Endpoints.h, Address fills it in, and Get, PostText, PostJson or
 * PostSigned wraps the exchange in a function that owns copies of what it needs. Run hands that
 * function to a worker together with the current options, and turns an exception into a failed
 * result. StatusOf and GetReferralReward then reduce or parse the outcome for the callers that
 * want less than the whole answer.
 */
#include "online/rest/KelmServer.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "online/rest/Endpoints.h"
#include "online/transport/Url.h"
#include "online/transport/WireText.h"

namespace yumbo {

using namespace endpoints;

namespace {

// Shared by the three requests that carry a password, which keeps it out of the address.
constexpr char kPasswordHeader[] = "Pass";

}  // namespace

KelmServer::KelmServer(OnlineSettings settings) : _settings(std::move(settings)) {}

// Fills {0} with the version and {1} onwards with the values in the order given, each
// percent-encoded on its own so that the path's own separators stay as they are. With
// JOIN_TEAM_URL, a token "abc", player 42 and team 7, the result is the base address followed by
// Team/JoinTeam/, the version and /abc/42/7. The order of the arguments must therefore follow the
// placeholders, not the parameters of the calling method.
template <class... Values>
std::string KelmServer::Address(const char* path, const Values&... values) const {
    // Without a base address there is nothing to call, so the result is empty and not a bare path.
    if (ServerURL().empty()) return {};
    // The path is known only at run time, so the compiler cannot check it against the values: a
    // placeholder without a value throws here, while a surplus value is silently ignored. Nothing
    // is put between base and path, so a separating slash has to come from the base.
    return ServerURL() + fmt::format(fmt::runtime(path), PercentEncode(Device::kAppVersion),
                                     PercentEncode(fmt::to_string(values))...);
}

// The function copies the address and headers, because it runs on a worker after this method has
// returned. It uses no member and so does not capture this.
Task<RequestResult> KelmServer::Get(std::string url, HttpHeaders headers) {
    return Run([=](const HttpOptions& options) { return HttpUtility::GetHttp(url, headers, options); });
}

Task<RequestResult> KelmServer::PostText(std::string url, std::string text) {
    return Run([=](const HttpOptions& options) { return HttpUtility::PostHttpText(url, text, {}, options); });
}

template <class Body>
Task<RequestResult> KelmServer::PostJson(std::string url, Body body, HttpHeaders headers) {
    // The body is copied as a record and becomes JSON only on the worker, which spares the calling
    // thread the work for a large one.
    return Run([=](const HttpOptions& options) {
        // The empty argument stands where PostSigned passes its validation code.
        return HttpUtility::PostHttpJson(url, ToJsonText(body), {}, headers, options);
    });
}

// For requests that need a validation code. Any Body used here must have a playerId member, since
// the code is made from that and the signing keys.
template <class Body>
Task<RequestResult> KelmServer::PostSigned(std::string url, Body body) {
    // The keys are captured as a copy of their own; naming _settings inside the function would
    // capture this instead and read the member from the worker's thread.
    return Run([=, keys = _settings.signingKeys](const HttpOptions& options) {
        const HashUtillity::HashCode key = HashUtillity(keys).GetValidationCode(body.playerId);
        return HttpUtility::PostHttpJson(url, ToJsonText(body), key, {}, options);
    });
}

// The one way to a worker for all the request helpers. The function is taken by value so that it
// lives in the coroutine's frame while the exchange is under way.
Task<RequestResult> KelmServer::Run(std::function<RequestResult(const HttpOptions&)> exchange) {
    try {
        // The options are fetched before the work is handed over, so the worker has its own copy
        // and each request uses the settings as they are at its start. The co_await must stay
        // inside the try: returning the task unawaited would let its exceptions pass the handler
        // by.
        co_return co_await RunOnWorker([exchange, options = _settings.Options()] { return exchange(options); });
    } catch (const std::exception& error) {
        Log::Error("A server request cannot be built: {}", error.what());
        // Callers get a result in this case too, with the exception's text in place of the
        // server's answer, so they need only look at the status.
        co_return RequestResult{error.what(), HttpStatusCode::ExpectationFailed};
    }
}

// Owns the request it waits for and drops the answer's text. A failure that Run caught arrives
// here as ExpectationFailed like any other status.
Task<HttpStatusCode> KelmServer::StatusOf(Task<RequestResult> request) { co_return (co_await request).resultCode; }

Task<RequestResult> KelmServer::AuthenticateByDevice(bool isShopOpen, const std::string& marketId, int ABIndex) {
    // The device id is the player's only credential, so it stays out of the log.
    Log::Info("DEVICE_AUTHENTICATION_URL: {}", Address(DEVICE_AUTHENTICATION_URL, "hidden"));
    // The group is left empty for a negative index, so the header is present either way: -1 gives
    // "" and 2 gives "2".
    return Get(Address(DEVICE_AUTHENTICATION_URL, Device::Id()),
               {{"device", Device::Model()},
                {"ShopState", isShopOpen ? "1" : "0"},
                {"MarketId", marketId},
                {"Group", ABIndex < 0 ? "" : std::to_string(ABIndex)}});
}

Task<RequestResult> KelmServer::AuthenticateByUserName(const std::string& userName, const std::string& password,
                                                       const std::string& marketId) {
    return Get(Address(USER_AUTHENTICATION_URL, userName), {{kPasswordHeader, password}, {"MarketId", marketId}});
}

Task<RequestResult> KelmServer::SigninPlayer(const std::string& sessionToken, const PlayerSigninData& signinData) {
    // This path expects the device id before the token, whereas most others have the token in {1}.
    return PostJson(Address(SIGNIN_URL, Device::Id(), sessionToken), signinData);
}

Task<RequestResult> KelmServer::LoginUser(const std::string& sessionToken, const std::string& password,
                                          const PlayerLoginData& loginData) {
    return PostJson(Address(LOGIN_URL, sessionToken), loginData, {{kPasswordHeader, password}});
}

Task<RequestResult> KelmServer::LogoutUser(const std::string& email, const std::string& password, std::int64_t playerId,
                                           const std::string& sessionToken) {
    return Get(Address(LOGOUT_URL, sessionToken, playerId, email), {{kPasswordHeader, password}});
}

Task<HttpStatusCode> KelmServer::ForgotPassword(const std::string& email, std::int64_t playerUserId,
                                                const std::string& sessionToken) {
    return StatusOf(Get(Address(FORGOT_PASS_URL, sessionToken, playerUserId, email)));
}

Task<RequestResult> KelmServer::SendNikeName(std::int64_t playerUserId, const std::string& sessionToken,
                                             const std::string& name, int flagId, const std::string& zoneId) {
    // The name travels as the body and not in the address, so it is not percent-encoded; the flag
    // and zone go into the query.
    return PostText(Address(SET_NIKENAME_URL, sessionToken, playerUserId, flagId, zoneId), name);
}

Task<RequestResult> KelmServer::SyncGameData(const std::string& sessionToken, const PlayerServerData& serverData) {
    return PostSigned(Address(SYNC_DATA_URL, sessionToken), serverData);
}

Task<RequestResult> KelmServer::ChangeNameAndFlag(std::int64_t playerId, const std::string& sessionToken,
                                                  const std::string& name, int flagId) {
    return PostText(Address(CHANGE_NAME_URL, sessionToken, playerId, flagId), name);
}

Task<RequestResult> KelmServer::TryToGetLeagueData() {
    // This path has no placeholders, so the version that Address passes goes unused, and the
    // address logged below holds no token or player id.
    const std::string url = Address(LEAGUE_DATA_URL);
    Log::Info(" url : {}", url);
    return Get(url);
}

Task<RequestResult> KelmServer::CompleteLeague(const std::string& sessionToken, const PlayerLeagueData& leagueData) {
    return PostSigned(Address(LEAGUE_COMPLETE_URL, sessionToken), leagueData);
}

Task<RequestResult> KelmServer::GetReferralCode(const std::string& sessionToken, std::int64_t playerId) {
    return Get(Address(REFERRAL_CODE_URL, sessionToken, playerId));
}

// Unlike its neighbours this is a coroutine itself, since it has to look at the answer before it
// can return. It ends in one of three ways: a failed request passes on its status with an empty
// reward, a readable answer is returned as parsed, and an unreadable one becomes
// ExpectationFailed.
Task<ReferralResult> KelmServer::GetReferralReward(std::string sessionToken, std::int64_t playerId) {
    const RequestResult answer = co_await Get(Address(REFERRAL_REWARD_URL, sessionToken, playerId));
    if (!answer.Success()) co_return ReferralResult{0, {}, answer.resultCode};
    // Parsing runs on a worker as well, and yields nothing when the text is not a valid record.
    if (const auto result = co_await ReadRecordOnWorker<ReferralResult>(answer.resultString)) co_return *result;
    Log::Error("ReferralResult json Deserialize has exception : {}", answer.resultString);
    // The request itself succeeded, so its own status would make an unreadable reward look like a
    // good one.
    co_return ReferralResult{0, {}, HttpStatusCode::ExpectationFailed};
}

Task<HttpStatusCode> KelmServer::TryToPromotePlayer(std::int64_t playerId, const std::string& sessionToken,
                                                    const std::string& referralCode) {
    return StatusOf(PostText(Address(PROMOTE_URL, sessionToken, playerId), referralCode));
}

Task<RequestResult> KelmServer::PlayersLeaderboard(std::int64_t playerUserId, const std::string& sessionToken,
                                                   const std::string& zoneId) {
    return Get(Address(PLAYERS_LEADERBOARD_URL, sessionToken, playerUserId, zoneId));
}

Task<RequestResult> KelmServer::TeamsLeaderboard(std::int64_t playerUserId, const std::string& sessionToken,
                                                 const std::string& zoneId) {
    return Get(Address(TEAMS_LEADERBOARD_URL, sessionToken, playerUserId, zoneId));
}

Task<HttpStatusCode> KelmServer::SendFeedback(std::int64_t playerId, const std::string& sessionToken,
                                              const std::string& email, const std::string& marketId,
                                              const std::string& content) {
    return StatusOf(PostJson(Address(FEEDBACK_URL, sessionToken, playerId), PlayerFeedback{email, content, marketId}));
}

Task<RequestResult> KelmServer::GetAdsConfig(std::int64_t playerId, const std::string& sessionToken) {
    return Get(Address(ADS_CONFIG_URL, sessionToken, playerId));
}

Task<RequestResult> KelmServer::GetRemoteData(std::int64_t, const std::string&) {
    throw std::logic_error("GetRemoteData is not implemented by the game server");
}

Task<RequestResult> KelmServer::RetriveZoneId() {
    // Asks a service outside the REST base, so Address and its version are not involved. The query
    // is appended directly, which means the configured address must end with its own slash; an
    // empty setting gives an empty address, as Address does without a base.
    return Get(_settings.zoneAddress.empty() ? "" : _settings.zoneAddress + "json?fields=country");
}

Task<RequestResult> KelmServer::CreateTeam(const std::string& sessionToken, const CreateTeamData& createData) {
    return PostJson(Address(CREATE_TEAM_URL, sessionToken), createData);
}

Task<RequestResult> KelmServer::JoinTeam(std::int64_t playerUserId, std::int64_t teamId,
                                         const std::string& sessionToken) {
    return Get(Address(JOIN_TEAM_URL, sessionToken, playerUserId, teamId));
}

Task<RequestResult> KelmServer::LeaveTeam(std::int64_t playerUserId, const std::string& sessionToken) {
    return Get(Address(LEAVE_TEAM_URL, sessionToken, playerUserId));
}

Task<RequestResult> KelmServer::CheckTeamState(std::int64_t playerUserId, const std::string& sessionToken) {
    return Get(Address(TEAM_STATE_URL, sessionToken, playerUserId));
}

Task<RequestResult> KelmServer::UpdateTeamInfo(const std::string& sessionToken, const NewTeamInfo& newInfo) {
    return PostJson(Address(EDIT_TEAM_URL, sessionToken), newInfo);
}

Task<RequestResult> KelmServer::TeamMemberInfo(std::int64_t playerUserId, std::int64_t teamId,
                                               const std::string& sessionToken) {
    return Get(Address(MEMBER_INFO_URL, sessionToken, playerUserId, teamId));
}

Task<RequestResult> KelmServer::TeamFullData(std::int64_t playerId, std::int64_t teamId,
                                             const std::string& sessionToken) {
    return Get(Address(TEAM_FULL_DATA_URL, sessionToken, playerId, teamId));
}

Task<RequestResult> KelmServer::AvailableTeams(std::int64_t playerUserId, int playerLevel, const std::string& zoneId,
                                               const std::string& sessionToken) {
    // Level comes before zone here, as {3} and {4}; both are turned into text first, so a swap
    // would still compile.
    return Get(Address(AVAILABLE_TEAM_URL, sessionToken, playerUserId, playerLevel, zoneId));
}

Task<RequestResult> KelmServer::FindTeams(const std::string& searchPatern, std::int64_t playerUserId,
                                          const std::string& sessionToken) {
    return Get(Address(FIND_TEAM_URL, sessionToken, playerUserId, searchPatern));
}

Task<RequestResult> KelmServer::GetAllLives(const PlayerUsedLivesData& usedData, const std::string& sessionToken) {
    return PostSigned(Address(ALL_LIVES_URL, sessionToken), usedData);
}

Task<RequestResult> KelmServer::GetNewLives(const PlayerUsedLivesData& usedData, const std::string& sessionToken) {
    return PostSigned(Address(NEW_LIVES_URL, sessionToken), usedData);
}

Task<RequestResult> KelmServer::SendUsedLives(const PlayerUsedLivesData& usedData, const std::string& sessionToken) {
    return PostSigned(Address(USE_LIVES_URL, sessionToken), usedData);
}

Task<RequestResult> KelmServer::SyncTournamentState(const std::vector<TournamentVersion>& tournamentVersions,
                                                    std::int64_t playerId, const std::string& sessionToken) {
    // The time is taken while the address is built, before the request is handed to a worker, so
    // any wait for one is not included in it.
    return PostJson(Address(TOURNAMENT_STATE_URL, sessionToken, playerId, DateTime::UtcNow().ToBinary()),
                    tournamentVersions);
}

Task<RequestResult> KelmServer::TeamTournamentBoard(std::int64_t playerId, const std::string& sessionToken) {
    // The name is the last argument but lands first in the address, because {3} stands in the
    // path: the result begins with Tournament/TeamTournament, and the other values follow in the
    // query.
    return Get(Address(TOURNAMENT_BOARD_URL, sessionToken, playerId, "Team"));
}

Task<RequestResult> KelmServer::StarTournamentBoard(std::int64_t playerId, const std::string& sessionToken) {
    return Get(Address(TOURNAMENT_BOARD_URL, sessionToken, playerId, "Star"));
}

Task<RequestResult> KelmServer::TournamentReward(const std::string& tourName, std::int64_t playerId,
                                                 const std::string& sessionToken) {
    // The caller's name is percent-encoded like any other value and then joined to the fixed text
    // around it, so "Team" becomes TeamTournamentReward.
    return Get(Address(TOURNAMENT_REWARD_URL, sessionToken, playerId, tourName));
}

}  // namespace yumbo
