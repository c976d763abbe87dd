/*
 * Fills a new database with sample teams and players, and lets them answer real players through a
 * table of chores. The On... functions only plan: each stores chores with a due time, at realm.now
 * plus a delay. DoNextChore later takes the earliest one that is due and carries it out through
 * the same chat, team and player functions that hold the rules. Since things may change in
 * between, a chore is checked again when it is done, and dropped if it no longer fits.
 */
#include "standins/server/rules/Samples.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "standins/server/rules/Chat.h"
#include "standins/server/rules/Teams.h"

namespace yumbo::server {

// The numbers are stored.
enum class ChoreKind { Say, AskForLives, GiveLife, Accept, JoinLonePlayer, Redeem };

struct Chore {
    ChoreKind kind = ChoreKind::Say;
    Id teamId = 0;
    Id actorId = 0;
    Id targetId = 0;
    std::string text = {};
    DateTime due = {};
    Id id = 0;
};
RECORD(Chore, kind, teamId, actorId, targetId, text, due, id)

namespace samples {
namespace {

// In seconds.
constexpr double kReactionTime = 3;
constexpr double kLonelyTime = 120;  // Long enough for a friend to join a new team first.

// The most samples that join one lonely player.
constexpr int kNewcomers = 2;
constexpr int kFlagCount = 30;
constexpr int kLowestLevel = 20;
constexpr int kTopLevelWithoutTeam = 120;
constexpr int kMostHelps = 12;

// Makes the samples one by one, the same on every new server.
class Seeder {
public:
    explicit Seeder(Realm& realm) : _realm(realm), _data(realm.settings.samples) {}

    // The leader's id is written before the leader exists: _playerCount + 1 is the id that the
    // next AddPlayer takes. The leader must therefore be added first, straight after the team, and
    // gets the team's top level. The loop starts at 1 because the leader is one of team.members.
    void AddTeam(const SampleTeam& team) {
        const Id id = ++_teamCount;
        const std::string& zone = ZoneOf(id);
        // The flag is (id * 7) % 30: team 5 gets 35 % 30 = 5. As 7 and 30 share no factor, 30
        // teams in a row get 30 different flags.
        _realm.db.Run(
            "INSERT INTO teams (id, isSample, name, foldedName, description, flag, type, requiredLevel, zone, "
            "leaderId) "
            "VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, team.name, teams::FoldedName(team.name), _data.teamDescription, id * 7 % kFlagCount, team.type,
            team.requiredLevel, zone, _playerCount + 1);
        AddPlayer(id, team.topLevel, zone);
        for (int i = 1; i < team.members; ++i) {
            AddPlayer(id, _random.Range(std::max(team.requiredLevel, kLowestLevel), team.topLevel), zone);
        }
    }

    void AddPlayerWithoutTeam() {
        AddPlayer(0, _random.Range(kLowestLevel, kTopLevelWithoutTeam), ZoneOf(_playerCount));
    }

private:
    const std::string& ZoneOf(Id id) const { return id % 3 == 0 ? _data.otherZone : _realm.settings.zone; }

    void AddPlayer(Id teamId, int score, const std::string& zone) {
        const Id id = ++_playerCount;
        // The two lists' lengths have no common factor, so every pair comes up before any repeats.
        const std::string name =
            fmt::format("Bot {} {}", _data.moods[id % _data.moods.size()], _data.animals[id % _data.animals.size()]);
        // A score beyond the last level goes on as league. With a lastLevel of 100, a score of 120
        // becomes level 101 and league 19, and a score of 80 stays level 80 and league 0.
        const int level = std::min(score, _realm.settings.lastLevel + 1);
        // All samples draw from one generator, so an added draw or another order changes every
        // sample that follows.
        const int flag = _random.Range(0, kFlagCount);
        const int helps = _random.Range(0, kMostHelps);
        // The code for id 7 is BOT00007: upper case, as the lookup of referral codes needs.
        _realm.db.Run(
            "INSERT INTO players (id, isSample, name, flag, zone, level, league, teamId, helps, referralCode) "
            "VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, name, flag, zone, level, score - level, teamId, helps, fmt::format("BOT{:05}", id));
    }

    Realm& _realm;
    const SampleData& _data;
    RandomGenerator _random;
    Id _teamCount = 0;
    Id _playerCount = 0;
};

void Plan(Realm& realm, double delay, const Chore& chore) {
    realm.db.Run("INSERT INTO chores (due, kind, teamId, actorId, targetId, text) VALUES (?, ?, ?, ?, ?, ?)",
                 realm.now.AddSeconds(delay), chore.kind, chore.teamId, chore.actorId, chore.targetId, chore.text);
}

// A chore's row is deleted before it is done, so a chore under way no longer counts as planned.
bool IsPlanned(Realm& realm, ChoreKind kind, Id teamId) {
    return realm.db.Number("SELECT count(*) FROM chores WHERE kind = ? AND teamId = ?", kind, teamId) > 0;
}

// Ordered by id, so the same samples are awake each time while the team's members stay the same.
std::vector<Id> Awake(Realm& realm, Id teamId) {
    return realm.db.All<Id>("SELECT id FROM players WHERE teamId = ? AND isSample ORDER BY id LIMIT ?", teamId,
                            chat::kSamplesOnline);
}

void JoinLonePlayer(Realm& realm, Id teamId) {
    const std::optional<Team> team = teams::Find(realm, teamId);
    // The team may be gone by now, or a friend may have joined it during the wait.
    if (!team || team->memberCount > 1) return;
    for (const Player& newcomer :
         realm.db.All<Player>("SELECT * FROM players WHERE isSample AND teamId = 0 AND level >= ? ORDER BY id LIMIT ?",
                              team->requiredLevel, kNewcomers)) {
        teams::Join(realm, newcomer, *team);
    }
    chat::AnnounceOnlineCount(realm, teamId);
}

void Do(Realm& realm, const Chore& chore) {
    // Handled before the actor is fetched, because this chore has none: its actorId is 0, which
    // players::Get would refuse.
    if (chore.kind == ChoreKind::JoinLonePlayer) return JoinLonePlayer(realm, chore.teamId);
    const Player actor = players::Get(realm, chore.actorId);
    // An actor who has changed teams since then keeps silent. A sample without a team passes, with
    // 0 on both sides, so it can still redeem a code.
    if (actor.teamId != chore.teamId) return;
    switch (chore.kind) {
        case ChoreKind::Say: chat::Say(realm, actor, chore.text); break;
        case ChoreKind::AskForLives: chat::AskForLives(realm, actor); break;
        case ChoreKind::GiveLife: chat::GiveLife(realm, actor, chore.targetId); break;
        case ChoreKind::Accept: teams::Accept(realm, teams::LedBy(realm, actor), chore.targetId); break;
        case ChoreKind::Redeem: players::RedeemReferral(realm, actor, chore.text); break;
        case ChoreKind::JoinLonePlayer: break;
    }
}

}  // namespace

void Seed(Realm& realm) {
    Seeder seeder(realm);
    for (const SampleTeam& team : realm.settings.samples.teams) seeder.AddTeam(team);
    for (int i = 0; i < realm.settings.samples.playersWithoutTeam; ++i) seeder.AddPlayerWithoutTeam();
}

void OnTeamCreated(Realm& realm, Id teamId) { Plan(realm, kLonelyTime, {ChoreKind::JoinLonePlayer, teamId}); }

void OnApplied(Realm& realm, const Player& applicant, const Team& team) {
    if (team.isSample) Plan(realm, kReactionTime, {ChoreKind::Accept, team.id, team.leaderId, applicant.id});
}

void OnChannelOpened(Realm& realm, const Player& player) {
    const std::vector<Id> awake = Awake(realm, player.teamId);
    // Asking is planned on each opening that gets this far, so its row also guards the greeting: a
    // channel opened again within those six seconds adds nothing.
    if (awake.empty() || IsPlanned(realm, ChoreKind::AskForLives, player.teamId)) return;
    if (chat::History(realm, player.teamId).empty()) {
        Plan(realm, kReactionTime, {ChoreKind::Say, player.teamId, awake.front(), 0, realm.settings.samples.greeting});
    }
    // Twice the reaction time, so that asking comes after the greeting. The last one awake asks,
    // which is another sample than the greeter unless only one is awake.
    Plan(realm, 2 * kReactionTime, {ChoreKind::AskForLives, player.teamId, awake.back()});
}

void OnSaid(Realm& realm, const Player& player) {
    const std::vector<Id> awake = Awake(realm, player.teamId);
    // They keep out of a talk between real players.
    if (awake.empty() || realm.presence.PlayersOnline(player.teamId) > 1) return;
    // Several messages in quick succession get one reply.
    if (IsPlanned(realm, ChoreKind::Say, player.teamId)) return;
    // The first call stores and returns 0, and later ones count up, across all teams. With 3 awake
    // and 5 replies, turn 4 picks speaker 4 % 3 = 1 and reply 4. Counting comes after the checks,
    // so only planned replies use up a turn.
    const std::int64_t turn = realm.db.Number(
        "INSERT INTO state VALUES ('replies', 0) ON CONFLICT DO UPDATE SET value = value + 1 RETURNING value");
    const std::vector<std::string>& replies = realm.settings.samples.replies;
    Plan(realm, kReactionTime,
         {ChoreKind::Say, player.teamId, awake[turn % awake.size()], 0, replies[turn % replies.size()]});
}

// The givers follow one another, at 3, 6, 9 seconds and so on.
void OnAskedForLives(Realm& realm, const Player& player) {
    double delay = 0;
    for (const Id giver : Awake(realm, player.teamId)) {
        Plan(realm, delay += kReactionTime, {ChoreKind::GiveLife, player.teamId, giver, player.id});
    }
}

void OnGivenLife(Realm& realm, Id askerId) {
    const Player asker = players::Get(realm, askerId);
    if (!asker.isSample) return;
    Plan(realm, kReactionTime, {ChoreKind::Say, asker.teamId, asker.id, 0, realm.settings.samples.thanks});
}

// The sample redeems the friend's code in return, so the friend is credited too.
void OnCodeRedeemed(Realm& realm, const Player& redeemer, const Player& owner) {
    if (!owner.isSample) return;
    Plan(realm, kReactionTime, {ChoreKind::Redeem, owner.teamId, owner.id, 0, redeemer.referralCode});
}

bool DoNextChore(Realm& realm) {
    const auto chore = realm.db.First<Chore>("SELECT * FROM chores WHERE due <= ? ORDER BY due, id", realm.now);
    if (!chore) return false;
    // Deleted before it is tried: a refused chore would otherwise stay the earliest and hold up
    // all the others.
    realm.db.Run("DELETE FROM chores WHERE id = ?", chore->id);
    try {
        Do(realm, *chore);
    } catch (const Refusal&) {  // NOLINT(bugprone-empty-catch): a refused chore is dropped, as planned
        // Things have changed since it was planned.
    }
    // Also true for a chore that was dropped. Chores planned here are due later than realm.now, so
    // calling this until it returns false comes to an end.
    return true;
}

// The time may already have passed; it is empty when nothing is planned.
std::optional<DateTime> NextChoreTime(Realm& realm) {
    return realm.db.First<DateTime>("SELECT due FROM chores ORDER BY due LIMIT 1");
}

}  // namespace samples
}  // namespace yumbo::server
