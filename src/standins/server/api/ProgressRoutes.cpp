// The player's progress, name, league level and gifted lives. Coins are the game's to take and to give.
#include <fmt/core.h>

#include "online/api/AccountRecords.h"
#include "online/api/ChatRecords.h"
#include "online/api/LivesRecords.h"
#include "online/api/RealTimeMessage.h"
#include "online/rest/Endpoints.h"
#include "standins/server/api/Router.h"
#include "standins/server/rules/Texts.h"
#include "standins/server/rules/Tournaments.h"

namespace yumbo::server {
namespace {

constexpr int kLeagueRunning = 2;
// The lower limit of 0 lets an empty zone through, which SetNickname takes as "keep the present
// one".
constexpr TextLimits kZoneLimits{0, 64};

// Any copy in the answer makes the game leave its level and reload, so normally there is none.
Reply Sync(Call& call) {
    const auto progress = call.Body<PlayerServerData>();
    // A due copy wins over the upload: the progress sent is neither stored nor counted towards
    // tournaments. The flag is cleared here, so the next sync stores again unless another copy has
    // become due. The body is read before this, so a malformed one is refused with the flag still
    // set.
    if (call.player.isCopyDue) {
        call.realm.db.Run("UPDATE players SET isCopyDue = 0 WHERE id = ?", call.player.id);
        return JsonReply(players::CopyOf(call.realm, call.player));
    }
    players::StoreProgress(call.realm, call.player, progress);
    tournaments::CountWins(call.realm, call.player, progress.levelsMeta);
    return {};
}

Reply ChangeName(Call& call) {
    const std::int64_t flag = call.Number(3);
    // Flag and name are both checked before the update, so a refused request changes nothing and
    // the team hears nothing. The flag may be -1 to 32767.
    Require(flag >= -1 && flag <= INT16_MAX, Status::NotAcceptable);
    const std::string name = Accepted(call.request.body, kNameLimits);
    call.realm.db.Run("UPDATE players SET name = ?, flag = ? WHERE id = ?", name, flag, call.player.id);
    call.realm.presence.TellTeam(call.player.teamId, CHANGE_NAME_METHOD,
                                 ToJsonText(ChangeNameData{call.player.id, name, static_cast<int>(flag)}));
    return {};
}

Reply SetNickname(Call& call) {
    // Takes the flag from {3} and the name from the body, as the plain route does. Its reply is
    // dropped because this route answers with the zone in force.
    ChangeName(call);
    const std::string wanted = Accepted(call.Text(4), kZoneLimits);
    const std::string& zone = wanted.empty() ? call.player.zone : wanted;
    call.realm.db.Run("UPDATE players SET zone = ? WHERE id = ?", zone, call.player.id);
    return TextReply(zone);
}

Reply LeagueData(Call& call) {
    const ServerSettings& settings = call.realm.settings;
    return TextReply(fmt::format("{}&{:#}&{}", settings.lastLevel, settings.minimumVersion, kLeagueRunning));
}

Reply CompleteLeagueLevel(Call& call) {
    const auto result = call.Body<PlayerLeagueData>();
    // Only levels past the last regular one count: with a lastLevel of 1000, 1001 is the first
    // accepted.
    Require(result.levelIndex > call.realm.settings.lastLevel, Status::NotAcceptable);
    // Clamping before adding keeps the result between 2 and kMaxLevel and avoids overflow on a
    // huge input. A sent 0 gives 2, 7 gives 8, and kMaxLevel stays kMaxLevel.
    const int league = std::clamp(result.leagueLevel, 1, players::kMaxLevel - 1) + 1;
    players::SetLevels(call.realm, call.player, result.levelIndex, league);
    tournaments::CountWins(call.realm, call.player, std::span(&result.levelMeta, 1));
    return NumberReply(league);
}

Reply UseLives(Call& call) {
    for (const std::string& id : call.Body<PlayerUsedLivesData>().usedIds) {
        // The owner in the condition keeps a player from spending another's lives. An id that is
        // unknown or already used deletes nothing, so a repeated request has no further effect.
        call.realm.db.Run("DELETE FROM lives WHERE id = ? AND ownerId = ?", id, call.player.id);
    }
    return {};
}

// Spent lives are deleted first, so they cannot appear in the list that follows. With kOnlyNew
// false the bracket in the query is false for each row and all lives are listed; with true, those
// fetched before drop out.
template <bool kOnlyNew>
Reply FetchLives(Call& call) {
    UseLives(call);
    const PlayerLiveData lives{call.realm.db.All<ExtraLiveData>(
        "SELECT id AS liveId, senderId, senderName FROM lives WHERE ownerId = ? AND NOT (isFetched AND ?) ORDER BY id",
        call.player.id, kOnlyNew)};
    // Must follow the query: marking first would leave the list of new lives empty.
    call.realm.db.Run("UPDATE lives SET isFetched = 1 WHERE ownerId = ? AND NOT isFetched", call.player.id);
    return JsonReply(lives);
}

}  // namespace

std::vector<Route> ProgressRoutes() {
    using namespace endpoints;
    // LeagueData is open to anyone, so its call carries a default player and the handler must use
    // settings alone.
    return {{Method::Post, SYNC_DATA_URL, Access::Signed, Sync},
            {Method::Post, SET_NIKENAME_URL, Access::Session, SetNickname},
            {Method::Post, CHANGE_NAME_URL, Access::Session, ChangeName},
            {Method::Get, LEAGUE_DATA_URL, Access::Anyone, LeagueData},
            {Method::Post, LEAGUE_COMPLETE_URL, Access::Signed, CompleteLeagueLevel},
            {Method::Post, ALL_LIVES_URL, Access::Signed, FetchLives<false>},
            {Method::Post, NEW_LIVES_URL, Access::Signed, FetchLives<true>},
            {Method::Post, USE_LIVES_URL, Access::Signed, UseLives}};
}

}  // namespace yumbo::server
