/*
 * Turns each control into work that the server runs through Call. Most go through Transact, which
 * gives the work a Realm, so that they use the same store and rule functions as the server's
 * routes. Results come back in locals that the work captures by reference, which holds only
 * because Call returns after the work is done. Failures, slow work and work counts belong to the
 * dispatcher and need no Realm.
 */
#include "standins/server/ServerControls.h"

#include <fmt/core.h>

#include "online/api/RealTimeMessage.h"
#include "standins/server/Dispatcher.h"
#include "standins/server/rules/Chat.h"
#include "standins/server/rules/KnownAddresses.h"
#include "standins/server/rules/LiveEvents.h"
#include "standins/server/rules/Teams.h"
#include "standins/server/rules/Texts.h"
#include "standins/server/rules/Tournaments.h"
#include "standins/server/store/Secrets.h"

namespace yumbo::server {
namespace {

constexpr std::size_t kCompensationIdLength = 26;

// Team 0 means no team. The check comes first, so the chat and team rules below get a player who
// has one. Its exception is no Refusal and passes through Transact unchanged.
Player Member(Realm& realm, Id playerId) {
    Player player = players::Get(realm, playerId);
    if (player.teamId == 0) throw std::invalid_argument("The player has no team");
    return player;
}

// A null refusal means that the rule did its work; any other is the reason, and becomes the
// exception's text.
void RequireDone(const char* refusal) {
    if (refusal) throw std::invalid_argument(refusal);
}

}  // namespace

// What the work sends is on its way when the call returns, and a game of this process on a virtual clock waits for it.
void ServerControls::Transact(const std::function<void(Realm&)>& work) {
    try {
        _server.Call([&](Dispatcher& dispatcher) { dispatcher.Transact(work); });
    } catch (const Refusal& refusal) {
        // Callers see only std::invalid_argument, with the status as a number: Status::Forbidden
        // reads "The server refuses with 403".
        throw std::invalid_argument(fmt::format("The server refuses with {}", static_cast<int>(refusal.status)));
    }
}

void ServerControls::Stall(std::string pathPrefix, std::chrono::milliseconds length) {
    _server.Stall(std::move(pathPrefix), length);
}

void ServerControls::Fail(std::string pathPrefix, HttpStatusCode status, int times) {
    _server.Call([&](Dispatcher& dispatcher) { dispatcher.Failures().push_back({pathPrefix, status, times}); });
}

void ServerControls::StopFailing() {
    // Clears the whole list, whatever the prefixes, while each Fail adds one entry to its end.
    _server.Call([](Dispatcher& dispatcher) { dispatcher.Failures().clear(); });
}

PlayerServerData ServerControls::CopyOf(Id playerId) {
    PlayerServerData copy;
    Transact([&](Realm& realm) { copy = players::CopyOf(realm, players::Get(realm, playerId)); });
    return copy;
}

void ServerControls::PushCopy(const PlayerServerData& copy) {
    Transact([&](Realm& realm) {
        // The progress and the mark that a copy is due are written in the same work, so the next
        // sync finds both.
        players::StoreProgress(realm, players::Get(realm, copy.playerId), copy);
        realm.db.Run("UPDATE players SET isCopyDue = 1 WHERE id = ?", copy.playerId);
    });
}

void ServerControls::Ban(Id playerId, PlayerBanType type, std::optional<TimeSpan> length) {
    Transact([&](Realm& realm) {
        // Without a length the end is the last DateTime there is. Unban passes a length of zero,
        // so its end is the present moment. An UPDATE that matches no row succeeds silently, so
        // the id is taken from the player that players::Get finds.
        realm.db.Run("UPDATE players SET banType = ?, bannedAt = ?, bannedUntil = ? WHERE id = ?", type, realm.now,
                     length ? realm.now + *length : DateTime{DateTime::kMaxTicks}, players::Get(realm, playerId).id);
    });
}

void ServerControls::Reset(Id playerId) {
    Transact([&](Realm& realm) {
        const Player player = players::Get(realm, playerId);
        // Leaving comes before the DELETE, while the player's row still exists for the team rules
        // to work on.
        if (player.teamId != 0) teams::Leave(realm, player);
        realm.db.Run("DELETE FROM players WHERE id = ?", playerId);
        // The device's secret stays on purpose: AuthenticateByDevice then finds an owner without a
        // player, answers 204 and revokes the secret. Were it deleted here, the device would count
        // as unknown and get a new player at once, without being told.
        realm.db.Run("DELETE FROM secrets WHERE playerId = ? AND kind != ?", playerId, SecretKind::Device);
    });
}

void ServerControls::GrantCompensation(Id playerId, const std::string& productId) {
    Transact([&](Realm& realm) {
        // The values have no column names, so their order must stay that of the table: id, player,
        // product. SettleCompensation later deletes the row by this id and the player together.
        realm.db.Run("INSERT INTO compensations VALUES (?, ?, ?)", secrets::RandomText(kCompensationIdLength),
                     players::Get(realm, playerId).id, productId);
    });
}

Id ServerControls::AddPlayer(const std::string& name, int level) {
    Id id = 0;
    Transact([&](Realm& realm) {
        const Player player = players::Create(realm, 0);
        // The local player keeps the values it had when created, so only its id is used from here
        // on.
        players::SetLevels(realm, player, level, 0);
        realm.db.Run("UPDATE players SET name = ?, flag = 0 WHERE id = ?", Accepted(name, kNameLimits), player.id);
        id = player.id;
    });
    return id;
}

std::string ServerControls::AddAccount(const std::string& email, const std::string& passwordHash) {
    std::string credential;
    Transact([&](Realm& realm) {
        const Player player = players::Create(realm, 0);
        // The hash is stored as it comes, so no slow work is started or waited for.
        realm.db.Run("UPDATE players SET email = ?, passwordHash = ? WHERE id = ?", email, passwordHash, player.id);
        // CheckPass accepts this credential in place of the password.
        credential = players::Issue(realm, SecretKind::Credential, player.id);
    });
    return credential;
}

HttpStatusCode ServerControls::JoinTeam(Id playerId, Id teamId, const std::string& address) {
    Status outcome = Status::OK;
    Transact([&](Realm& realm) {
        // The refusal is caught inside the work, so Transact sees it end normally and the caller
        // gets the status as a result instead of std::invalid_argument. This covers the look-ups
        // of player and team as well as the joining.
        try {
            outcome = teams::Join(realm, players::Get(realm, playerId), teams::Get(realm, teamId), address);
        } catch (const Refusal& refusal) {
            outcome = refusal.status;
        }
    });
    return outcome;
}

void ServerControls::Say(Id playerId, const std::string& text) {
    Transact([&](Realm& realm) { chat::Say(realm, Member(realm, playerId), text); });
}

void ServerControls::AskForLives(Id playerId) {
    Transact([&](Realm& realm) { RequireDone(chat::AskForLives(realm, Member(realm, playerId))); });
}

void ServerControls::GiveLife(Id donorId, Id askerId) {
    // Only the donor is checked for a team here; the asker's id goes to the chat rules as it is.
    Transact([&](Realm& realm) { RequireDone(chat::GiveLife(realm, Member(realm, donorId), askerId)); });
}

void ServerControls::Report(Id reporterId, Id authorId, std::int64_t createTime) {
    Transact([&](Realm& realm) { chat::Report(realm, Member(realm, reporterId), authorId, createTime); });
}

void ServerControls::Kick(Id playerId) {
    Transact([&](Realm& realm) {
        const Player member = Member(realm, playerId);
        // The kick stands for one by the leader, who cannot be its target, so it is refused before
        // the team changes.
        Require(teams::Get(realm, member.teamId).leaderId != playerId, Status::Forbidden);
        teams::Kick(realm, member);
    });
}

void ServerControls::Leave(Id playerId) {
    Transact([&](Realm& realm) { teams::Leave(realm, Member(realm, playerId)); });
}

void ServerControls::NotifyTeam(Id teamId, const std::string& text) {
    Transact([&](Realm& realm) {
        realm.presence.TellTeam(teamId, NOTIFICATION_MESSAGE_METHOD, ToJsonText(NotificationMessageData{text}));
    });
}

void ServerControls::ChooseEvents(const std::vector<EventChoice>& choices) {
    // All three ways to set the events end in events::Replace: a list arranged from choices, a
    // text taken unread, or nothing, which brings the calendar back.
    Transact([&](Realm& realm) { events::Replace(realm, events::Arrange(realm, choices)); });
}

void ServerControls::ServeEvents(const std::string& json) {
    Transact([&](Realm& realm) { events::Replace(realm, json); });
}

void ServerControls::FollowCalendar() {
    Transact([](Realm& realm) { events::Replace(realm, std::nullopt); });
}

void ServerControls::AddTournamentStars(Id playerId, ETournamentType type, int stars) {
    Transact([&](Realm& realm) {
        // Chest is not a tournament that stars can be added to here. Zero stars pass, negative
        // ones are refused with 400.
        Require(type != ETournamentType::Chest && stars >= 0, Status::BadRequest);
        tournaments::AddStars(realm, players::Get(realm, playerId), type, stars);
    });
}

void ServerControls::EndTournaments() { Transact(tournaments::EndAll); }

int ServerControls::SettledTournaments(Id playerId, ETournamentType type) {
    int settled = 0;
    Transact([&](Realm& realm) {
        settled = realm.db
                      .First<int>(
                          "SELECT COUNT(*) FROM entries JOIN tournaments ON tournamentId = id "
                          "WHERE playerId = ? AND type = ? AND isSettled",
                          playerId, type)
                      .value_or(0);
    });
    return settled;
}

void ServerControls::ResetLeague() {
    Transact([](Realm& realm) {
        // Players already at level 1 are left out, so they get no needless copy. The right side
        // reads the row's old values: a row with isSample set ends with isCopyDue 0, any other
        // with 1.
        realm.db.Run("UPDATE players SET league = 1, isCopyDue = NOT isSample WHERE league > 1");
        realm.presence.TellEveryone(LEAGUE_RESET_METHOD);
    });
}

void ServerControls::AddCrowd(int namelessPlayers, int teams) {
    // Levels that the game can hold, above those that real players reach.
    constexpr int kNamelessLevel = 20'000;
    constexpr int kMemberLevel = 1'000;
    constexpr int kLevelSpread = 1'000;
    constexpr std::size_t kCodeLength = 8;
    Transact([&](Realm& realm) {
        // In small letters, so that no code that a player types finds them.
        const auto add = [&](int level) {
            // RETURNING gives the inserted row, so the result can be dereferenced without a check.
            return *realm.db.First<Player>(
                "INSERT INTO players (zone, level, referralCode) VALUES (?, ?, lower(?)) RETURNING *",
                realm.settings.zone, level, secrets::RandomText(kCodeLength));
        };
        std::vector<Player> nameless;
        for (int player = 0; player < namelessPlayers; ++player) {
            // Levels repeat after 1,000 players: player 0 gets 20,000, player 999 gets 20,999 and
            // player 1,000 gets 20,000 again.
            nameless.push_back(add(kNamelessLevel + player % kLevelSpread));
            // The first is where local players come from, so that one address is known to every one of them.
            for (int address = 0; address < known::kAddressesKept; ++address) {
                realm.db.Run(
                    "INSERT INTO knownAddresses (playerId, address, lastProved) VALUES (?, ?, ?)", nameless.back().id,
                    address == 0 ? "127.0.0.1" : fmt::format("127.0.{}.{}", 1 + address, player % 250), realm.now);
            }
        }
        for (int team = 0; team < teams; ++team) {
            const int level = kMemberLevel + team % kLevelSpread;
            const Id memberId = add(level).id;
            // Together with the zone below, every four teams cover all cases: 0 is open and 1
            // closed in the server's zone, 2 is open and 3 closed elsewhere.
            const bool isClosed = team % 2 == 1;
            const std::string name = fmt::format("Crowd team {}", memberId);
            const Id teamId = realm.db.Number(
                "INSERT INTO teams (name, foldedName, description, flag, type, requiredLevel, zone, leaderId) "
                "VALUES (?, ?, '', 0, ?, ?, ?, ?) RETURNING id",
                name, teams::FoldedName(name), isClosed ? kClosedTeamType : kOpenTeamType, level,
                team % 4 < 2 ? realm.settings.zone : "Elsewhere", memberId);
            // Team and member refer to each other, so the member is inserted first, the team then
            // names it as leader, and this update closes the circle.
            realm.db.Run("UPDATE players SET name = ?, flag = 0, teamId = ? WHERE id = ?",
                         fmt::format("Crowd {}", memberId), teamId, memberId);
            // Read again, since the tournament and chat rules need the member with its name and
            // team.
            const Player member = players::Get(realm, memberId);
            for (const ETournamentType type : {ETournamentType::Star, ETournamentType::Team}) {
                // Gives 1 to 40 stars: team 39 gets 40, team 40 gets 1 again.
                tournaments::AddStars(realm, member, type, 1 + team % 40);
            }
            chat::Say(realm, member, "Hello");
            // The check for empty also keeps the remainder below from dividing by zero.
            if (isClosed && !nameless.empty()) {
                chat::Apply(realm, nameless[team % nameless.size()], teamId, fmt::format("127.0.1.{}", team % 250));
            }
        }
        // Names written all at once leave one large piece of the full-text index for the next write to merge.
        realm.db.Run("INSERT INTO teamNames (teamNames) VALUES ('optimize')");
    });
}

void ServerControls::AddBars(Id teamId, int addresses) {
    Transact([&](Realm& realm) {
        const Team team = teams::Get(realm, teamId);
        for (int address = 0; address < addresses; ++address) {
            const Id playerId = realm.db.Number("INSERT INTO players (zone) VALUES (?) RETURNING id", team.zone);
            // Address 251 becomes 127.1.1.1. They stay distinct and valid up to 64,000, where the
            // third number would pass 255.
            const std::string from = fmt::format("127.1.{}.{}", address / 250, address % 250);
            // Each address gets four bars, two kinds with two ends: one a day ahead, still in
            // force, and one a day past. Ten addresses make 10 players and 40 bars.
            for (const DateTime until : {realm.now + TimeSpan::FromDays(1), realm.now - TimeSpan::FromDays(1)}) {
                const Sql add = "INSERT INTO bars (teamId, playerId, status, until, address) VALUES (?, ?, ?, ?, ?)";
                realm.db.Run(add, team.id, playerId, kDeniedEarlier, until, from);
                realm.db.Run(add, team.id, playerId, kLapsedApplication, until, from);
            }
        }
    });
}

std::vector<StatementPlan> ServerControls::Plans() {
    std::vector<StatementPlan> plans;
    Transact([&](Realm& realm) { plans = realm.db.Plans(); });
    return plans;
}

std::int64_t ServerControls::TakeWork() {
    std::int64_t work = 0;
    // Taking starts the count anew, so a call just before a request drops what came earlier, and
    // one after it gives that request's work.
    _server.Call([&](Dispatcher& dispatcher) { work = dispatcher.TakeWork(); });
    return work;
}

std::vector<SlowWorkStep> ServerControls::TakeSlowWorkSteps() {
    std::vector<SlowWorkStep> steps;
    _server.Call([&](Dispatcher& dispatcher) { steps = dispatcher.TakeSlowWorkSteps(); });
    return steps;
}

void ServerControls::HoldSlowWork(bool isHeld) {
    _server.Call([&](Dispatcher& dispatcher) { dispatcher.HoldSlowWork(isHeld); });
}

// Asks the listener on the caller's own thread, without Call, so the count must bear being read
// while the server runs.
std::size_t ServerControls::SlowSendersLetGo() const { return _server._listener.SlowSendersLetGo(); }

}  // namespace yumbo::server
