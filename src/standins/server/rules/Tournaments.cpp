/*
 * Starts tournaments on demand, turns wins into stars on entries, and works out boards and prizes
 * from those. CountWins passes qualifying wins to AddStars, which writes the player's entry in the
 * running tournament. StateOf, the boards and Claim look that entry up through Entered, which no
 * longer finds it once Settle has marked it. The samples' scores are computed from the clock at
 * each request. Standings are ranked, then cut, and only then priced, since PrizeOf takes a row's
 * index as its place.
 */
#include "standins/server/rules/Tournaments.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace yumbo::server {

struct Tournament {
    Id id = 0;
    ETournamentType type = ETournamentType::Star;
    DateTime starts;
    DateTime ends;
};
RECORD(Tournament, id, type, starts, ends)

// A sample, and the team that it is in.
struct SampleMember {
    Id id = 0;
    Id teamId = 0;
};
RECORD(SampleMember, id, teamId)

namespace tournaments {
namespace {

using enum ETournamentType;

constexpr int kLevelWithoutTeam = 30;
constexpr int kSampleRivals = 24;
constexpr int kStarRows = 50;
constexpr int kTeamRows = 10;
// The game's countdown reads 0 during its last second, and then expects the tournament to be over.
constexpr int kCountdownSlack = 1;

const TournamentRules& RulesOf(const Realm& realm, ETournamentType type) {
    return type == Star ? realm.settings.starTournament : realm.settings.teamTournament;
}

bool IsOver(const Realm& realm, const Tournament& tournament) { return tournament.ends <= realm.now; }

// Inserts the next tournament when the newest has ended, so even a call that only asks may write a
// row.
Tournament Running(Realm& realm, ETournamentType type) {
    const auto last = realm.db.First<Tournament>("SELECT * FROM tournaments WHERE type = ? ORDER BY id DESC", type);
    if (last && !IsOver(realm, *last)) return *last;

    const TimeSpan length = TimeSpan::FromDays(RulesOf(realm, type).days);
    const DateTime starts = StartOfPeriod(PeriodAt(realm.now, length), length);
    // The end stays on the period's grid even when EndAll cut the last one short. With periods of
    // 7 days, one that began on day 0 and was ended on day 3 is followed by one from day 3 to day
    // 7.
    return *realm.db.First<Tournament>("INSERT INTO tournaments (type, starts, ends) VALUES (?, ?, ?) RETURNING *",
                                       type, last ? std::max(starts, last->ends) : starts, starts + length);
}

std::optional<Tournament> Entered(Realm& realm, const Player& player, ETournamentType type) {
    return realm.db.First<Tournament>(
        "SELECT tournaments.* FROM tournaments JOIN entries ON tournamentId = id "
        "WHERE type = ? AND playerId = ? AND NOT isSettled",
        type, player.id);
}

Tournament RequireEntered(Realm& realm, const Player& player, ETournamentType type) {
    const std::optional<Tournament> tournament = Entered(realm, player, type);
    Require(tournament.has_value(), Status::NoContent);
    return *tournament;
}

void Settle(Realm& realm, const Player& player, const Tournament& tournament) {
    realm.db.Run("UPDATE entries SET isSettled = 1 WHERE tournamentId = ? AND playerId = ?", tournament.id, player.id);
}

// Each sample has a pace of its own in each tournament; most are slow.
int SampleScore(const Realm& realm, const Tournament& tournament, Id playerId) {
    // Seeded by tournament and player alone, so that a sample keeps its pace from one request to
    // the next.
    RandomGenerator random(tournament.id << 32 | playerId);
    const float keenness = random.Range(0.0f, 1.0f);
    // Time stops at the tournament's end, which freezes the samples' scores while players come to
    // claim.
    const double days = std::max((std::min(realm.now, tournament.ends) - tournament.starts).TotalDays(), 0.0);
    // At 40 stars a day, a keenness of 0.5 gives 0.25 * 40 = 10 a day, so 20 after two days.
    return static_cast<int>(keenness * keenness * RulesOf(realm, tournament.type).sampleStarsPerDay * days);
}

template <class Row>
void Rank(std::vector<Row>& rows) {
    // Stable, because rows with equal scores must keep the order of the query, which puts the real
    // ones before the samples.
    std::ranges::stable_sort(rows, std::greater(), &Row::score);
}

// A board too long for the game keeps its best rows, and the caller's own as the last.
template <class Row>
void Cut(std::vector<Row>& rows, std::size_t limit, Id ownId) {
    if (rows.size() <= limit) return;
    const auto own = std::ranges::find(rows, ownId, &Row::id);
    if (own != rows.end() && own >= rows.begin() + limit) rows[limit - 1] = *own;
    rows.resize(limit);
}

template <class Row>
int PrizeOf(const std::vector<Row>& rows, Id id, const std::vector<int>& prizes) {
    // An id that is not found gives rows.size(), which the bound below turns into 0. Places count
    // from 0: with three prizes, index 2 takes the last. A row without stars gets nothing.
    const std::size_t place = std::ranges::find(rows, id, &Row::id) - rows.begin();
    return place < std::min(rows.size(), prizes.size()) && rows[place].score > 0 ? prizes[place] : 0;
}

// Real players come first, so that they win ties against the samples. Only the best real players can be shown, and
// the caller's own row: the rest would be cut.
StarTournamentData StarStandings(Realm& realm, const Player& player, const Tournament& tournament) {
    StarTournamentData board{.isDone = IsOver(realm, tournament)};
    // UNION drops duplicates, so a caller among the best appears once. The choice of samples
    // shifts with the tournament: in tournament 3, sample 5 (15 % 7 = 1) goes before sample 1 (3);
    // in tournament 1 it goes after. A score of -1 marks a row without an entry.
    board.items = realm.db.All<StarTournamentPlayerData>(
        "SELECT p.id, p.flag AS flagId, p.name, teams.name AS teamName, p.teamId, coalesce(entries.score, -1) AS score "
        "FROM players p LEFT JOIN teams ON teams.id = p.teamId "
        "LEFT JOIN entries ON playerId = +p.id AND tournamentId = ?1 "
        "WHERE p.id IN (SELECT * FROM (SELECT playerId FROM entries WHERE tournamentId = ?1 "
        "ORDER BY score DESC, playerId LIMIT ?3) UNION SELECT ?4 "
        "UNION SELECT * FROM (SELECT id FROM players INDEXED BY samplesByTeam WHERE isSample ORDER BY id * ?1 % 7, id "
        "LIMIT ?2)) "
        "ORDER BY p.isSample, p.id",
        tournament.id, kSampleRivals, kStarRows, player.id);
    for (StarTournamentPlayerData& row : board.items) {
        if (row.score < 0) row.score = SampleScore(realm, tournament, row.id);
    }
    Rank(board.items);
    Cut(board.items, kStarRows, player.id);
    for (const Prize& prize : RulesOf(realm, Star).prizes) {
        board.rewards.push_back(StarTournamentData::PackReward(prize.kind, prize.amount));
    }
    return board;
}

// A member's entry counts only if it was made in this team, and a real member without one shows 0;
// -1 marks the samples, whose scores are filled in below.
std::vector<TournamentPlayerItem> MemberScores(Realm& realm, const Tournament& tournament, Id teamId) {
    auto members = realm.db.All<TournamentPlayerItem>(
        "SELECT id, name, iif(isSample, -1, coalesce(score, 0)) AS score FROM players "
        "LEFT JOIN entries ON playerId = +players.id AND tournamentId = ?1 AND entries.teamId = ?2 "
        "WHERE players.teamId = ?2 ORDER BY isSample, id",
        tournament.id, teamId);
    for (TournamentPlayerItem& member : members) {
        if (member.score < 0) member.score = SampleScore(realm, tournament, member.id);
    }
    Rank(members);
    return members;
}

// A team scores its entries' stars, which it keeps (teamEntries), and its samples' by the clock. So only the best teams
// by their entries can be shown, besides the teams that hold samples and the caller's own: the rest would be cut.
TeamTournamentData TeamStandings(Realm& realm, const Player& player, const Tournament& tournament) {
    TeamTournamentData board{.teamPlayers = MemberScores(realm, tournament, player.teamId),
                             .isDone = IsOver(realm, tournament)};
    board.teams = realm.db.All<TeamTournamentItem>(
        "SELECT id, name, flag, coalesce(teamEntries.score, 0) AS score FROM teams "
        "LEFT JOIN teamEntries ON tournamentId = ?1 AND teamId = id "
        "WHERE id IN (SELECT id FROM teams INDEXED BY sampleTeams WHERE isSample "
        "UNION SELECT * FROM (SELECT teamId FROM teamEntries WHERE tournamentId = ?1 ORDER BY score DESC, teamId "
        "LIMIT ?2) "
        "UNION SELECT teamId FROM teamEntries WHERE tournamentId = ?1 AND teamId IN "
        "(SELECT ?3 UNION SELECT teamId FROM players INDEXED BY samplesByTeam WHERE isSample)) "
        "ORDER BY isSample, id",
        tournament.id, kTeamRows, player.teamId);
    const auto samples =
        realm.db.All<SampleMember>("SELECT id, teamId FROM players INDEXED BY samplesByTeam WHERE isSample");
    for (TeamTournamentItem& team : board.teams) {
        for (const SampleMember& sample : samples) {
            if (sample.teamId == team.id) team.score += SampleScore(realm, tournament, sample.id);
        }
    }
    Rank(board.teams);
    Cut(board.teams, kTeamRows, player.teamId);
    for (const Prize& prize : RulesOf(realm, Team).prizes) board.rewards.push_back(prize.amount);
    if (board.isDone) board.reward = PrizeOf(board.teams, player.teamId, board.rewards);
    return board;
}

}  // namespace

// Treats player.lastWin as a watermark: wins up to it are skipped. The comparison is with that
// stored value, not with `newest`, so the records of one call may come in any order.
void CountWins(Realm& realm, const Player& player, std::span<const LevelMetaData> records) {
    DateTime newest = player.lastWin;
    for (const LevelMetaData& record : records) {
        const DateTime wonAt = DateTime::FromBinary(record.endValue);
        // A time too far ahead must not reach `newest`, or it would shut out the player's wins
        // until then. With the server at 12:00, a win at 12:08 is taken and one at 12:11 passed
        // over.
        if (wonAt <= player.lastWin || wonAt > realm.now + kClockTolerance) continue;
        // Moves even for a win that does not qualify, so that it cannot be sent again for stars
        // once the player has a name or a team.
        newest = std::max(newest, wonAt);

        const bool qualifies = !player.name.empty() && (player.teamId != 0 || record.LevelId() >= kLevelWithoutTeam);
        if (!qualifies || player.IsBanned(realm.now)) continue;
        for (const ETournamentType type : {Star, Team}) {
            if (wonAt >= Running(realm, type).starts) AddStars(realm, player, type, record.StarsCounts());
        }
    }
    realm.db.Run("UPDATE players SET lastWin = ? WHERE id = ?", newest, player.id);
}

void AddStars(Realm& realm, const Player& player, ETournamentType type, int stars) {
    const Id teamId = type == Team ? player.teamId : 0;
    const std::optional<Tournament> entered = Entered(realm, player, type);
    // For an ended entry, Running would already give the next tournament, and entering it would
    // leave the player with two unsettled entries, of which Entered gives just one.
    if ((type == Team && teamId == 0) || (entered && IsOver(realm, *entered))) return;
    realm.db.Run(
        "INSERT INTO entries (tournamentId, playerId, teamId, score) VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET score = score + excluded.score",
        Running(realm, type).id, player.id, teamId, stars);
}

// Star entries have teamId 0 and so stay. An unsettled team entry goes even if its tournament has
// ended, and with it any prize not yet claimed.
void LeaveTeam(Realm& realm, Id playerId) {
    realm.db.Run("DELETE FROM entries WHERE playerId = ? AND teamId != 0 AND NOT isSettled", playerId);
}

// IsOver counts the moment of `ends` itself, so these are over at once, and the next call of
// Running starts a successor.
void EndAll(Realm& realm) { realm.db.Run("UPDATE tournaments SET ends = ?1 WHERE ends > ?1", realm.now); }

TournamentStateItem StateOf(Realm& realm, const Player& player, TournamentVersion known) {
    TournamentStateItem state{.type = known.Type, .version = known.Version};
    if (known.Type != Star && (known.Type != Team || player.teamId == 0)) return state;

    const std::optional<Tournament> entered = Entered(realm, player, known.Type);
    const Tournament tournament = entered ? *entered : Running(realm, known.Type);
    // The sign tells whether the player has entered: 12 for an entry in tournament 12, -12 without
    // one.
    state.tournamentId = entered ? tournament.id : -tournament.id;
    if (!IsOver(realm, tournament)) {
        state.remainSecs = static_cast<int>(std::ceil((tournament.ends - realm.now).TotalSeconds())) + kCountdownSlack;
    }
    return state;
}

StarTournamentData StarBoard(Realm& realm, const Player& player) {
    const Tournament tournament = RequireEntered(realm, player, Star);
    StarTournamentData board = StarStandings(realm, player, tournament);
    board.isRemove = board.isDone;
    // With no prize due, seeing the final board settles the entry, and the next call is refused;
    // with one due, the entry waits for Claim.
    board.isClaim = board.isDone && PrizeOf(board.items, player.id, board.rewards) == 0;
    if (board.isClaim) Settle(realm, player, tournament);
    return board;
}

TeamTournamentData TeamBoard(Realm& realm, const Player& player) {
    const Tournament tournament = RequireEntered(realm, player, Team);
    TeamTournamentData board = TeamStandings(realm, player, tournament);
    board.isRemove = board.isDone;
    if (board.isDone && board.reward == 0) Settle(realm, player, tournament);
    return board;
}

int Claim(Realm& realm, const Player& player, ETournamentType type) {
    const std::optional<Tournament> tournament = Entered(realm, player, type);
    if (!tournament || !IsOver(realm, *tournament)) return 0;
    // Once settled, a repeated claim finds no entry and gets 0. The standings read entries whether
    // settled or not, so the player keeps the place that pays.
    Settle(realm, player, *tournament);
    if (type == Team) return TeamStandings(realm, player, *tournament).reward;
    const StarTournamentData board = StarStandings(realm, player, *tournament);
    return PrizeOf(board.items, player.id, board.rewards);
}

}  // namespace tournaments
}  // namespace yumbo::server
