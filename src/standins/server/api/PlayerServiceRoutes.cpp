// Invitations, leaderboards, support and adverts, and the two outside services that this server also stands in for.
#include "framework/utility/StringExtensions.h"
#include "online/api/AccountRecords.h"
#include "online/api/LeaderboardRecords.h"
#include "online/rest/Endpoints.h"
#include "standins/server/api/Router.h"
#include "standins/server/rules/Samples.h"

namespace yumbo::server {
namespace {

// Each board answers with two lists, the zone's and the world's, and this caps each of them, not
// their sum.
constexpr int kBoardRows = 100;
constexpr int kFeedbackKept = 1000;
constexpr int kFeedbackLength = 4000;

Reply ReferralCode(Call& call) { return TextReply(call.player.referralCode); }

// The player in the call was loaded before the update, so the reply still names the coins that the
// statement has just cleared. With 30 coins waiting, the first call answers 30 and stores 0, and
// the next one answers 0. Reloading the player in between would lose the amount.
Reply ReferralReward(Call& call) {
    call.realm.db.Run("UPDATE players SET referralCoins = 0 WHERE id = ?", call.player.id);
    return JsonReply(ReferralResult{call.player.referralCoins, call.player.referralCode});
}

Reply RedeemCode(Call& call) {
    // The body is the bare code, so blanks or a line end around it are trimmed before the lookup.
    // The player returned is the code's owner, whom the samples need beside the redeemer.
    const Player owner = players::RedeemReferral(call.realm, call.player, StringExtensions::Trim(call.request.body));
    samples::OnCodeRedeemed(call.realm, call.player, owner);
    return {};
}

// `rowsOf` takes a zone, or an empty text for the world.
template <class Row, class RowsOf>
Reply Boards(const Call& call, RowsOf rowsOf) {
    // An empty {3} falls back to the player's stored zone. If that is empty too, both lists are
    // the world's, since an empty zone is how the callbacks are asked for it.
    const std::string& zone = call.Text(3).empty() ? call.player.zone : call.Text(3);
    return JsonReply(LeaderboardResult<Row>{rowsOf(zone), rowsOf("")});
}

Reply PlayerBoards(Call& call) {
    return Boards<PlayerLeaderboard>(call, [&](const std::string& zone) {
        // Each walks an index of the named players from the top, and stops at the last row shown.
        if (zone.empty()) {
            // Rank is the sum of both numbers: level 40 with league 5 makes 45 and stands above
            // level 44 with league 0. On a tie, real players precede samples and then the lower id
            // wins, which keeps the order stable between calls. The LEFT JOIN keeps players
            // without a team, and a ban that ends exactly now no longer hides its player.
            return call.realm.db.All<PlayerLeaderboard>(
                "SELECT p.id AS playerId, p.name AS playerName, level AS levelIndex, league AS leagueIndex, "
                "p.flag AS flageId, teams.name AS teamName FROM players p LEFT JOIN teams ON teams.id = teamId "
                "WHERE p.name != '' AND bannedUntil <= ? ORDER BY level + league DESC, p.isSample, p.id LIMIT ?",
                call.realm.now, kBoardRows);
        }
        // The question marks are bound by position, so the zone must come first here, then the
        // time, then the limit.
        return call.realm.db.All<PlayerLeaderboard>(
            "SELECT p.id AS playerId, p.name AS playerName, level AS levelIndex, league AS leagueIndex, "
            "p.flag AS flageId, teams.name AS teamName FROM players p LEFT JOIN teams ON teams.id = teamId "
            "WHERE p.zone = ? AND p.name != '' AND bannedUntil <= ? "
            "ORDER BY level + league DESC, p.isSample, p.id LIMIT ?",
            zone, call.realm.now, kBoardRows);
    });
}

Reply TeamBoards(Call& call) {
    return Boards<TeamLeaderboard>(call, [&](const std::string& zone) {
        // Each walks its index from the top, and stops at the last row shown.
        if (zone.empty()) {
            // The id breaks ties between equal scores, so the cut at the last row falls in the
            // same place each time.
            return call.realm.db.All<TeamLeaderboard>(
                "SELECT id, name, score AS value, flag AS flageId FROM teamTotals ORDER BY score DESC, id LIMIT ?",
                kBoardRows);
        }
        return call.realm.db.All<TeamLeaderboard>(
            "SELECT id, name, score AS value, flag AS flageId FROM teamTotals WHERE zone = ? "
            "ORDER BY score DESC, id LIMIT ?",
            zone, kBoardRows);
    });
}

Reply Feedback(Call& call) {
    const auto feedback = call.Body<PlayerFeedback>();
    // The numbered parameters let one length, ?5, limit both the email and the content. Longer
    // text is cut to its first 4000 characters, not refused.
    call.realm.db.Run("INSERT INTO feedback VALUES (?1, ?2, substr(?3, 1, ?5), substr(?4, 1, ?5))", call.realm.now,
                      call.player.id, feedback.email, feedback.content, kFeedbackLength);
    // This relies on the insert just above being the connection's latest. If that row got rowid
    // 1500, rows up to 500 go and 501 to 1500 stay, which is 1000.
    call.realm.db.Run("DELETE FROM feedback WHERE rowid <= last_insert_rowid() - ?", kFeedbackKept);
    return {};
}

Reply Adverts(Call& call) { return JsonReply(call.realm.settings.adverts); }

Reply Probe(Call&) { return TextReply("Yumbo's local server is up.\n"); }

// Answers the server's configured zone and needs no player, as the route is open to anyone.
Reply Zone(Call& call) { return JsonReply(ZoneResult{call.realm.settings.zone}); }

}  // namespace

std::vector<Route> PlayerServiceRoutes() {
    using namespace endpoints;
    return {{Method::Get, REFERRAL_CODE_URL, Access::Session, ReferralCode},
            {Method::Get, REFERRAL_REWARD_URL, Access::Session, ReferralReward},
            {Method::Post, PROMOTE_URL, Access::Session, RedeemCode},
            {Method::Get, PLAYERS_LEADERBOARD_URL, Access::Session, PlayerBoards},
            {Method::Get, TEAMS_LEADERBOARD_URL, Access::Session, TeamBoards},
            {Method::Post, FEEDBACK_URL, Access::Session, Feedback},
            {Method::Get, ADS_CONFIG_URL, Access::Session, Adverts},
            {Method::Get, "probe", Access::Anyone, Probe},
            {Method::Get, "json", Access::Anyone, Zone}};
}

}  // namespace yumbo::server
