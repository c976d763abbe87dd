#include "standins/server/store/Schema.h"

#include <iterator>
#include <stdexcept>

namespace yumbo::server {
namespace {

// The tables as the second version had them. Times are ticks. A teamId of 0 means no team. Ids up to 1000 are kept for
// the samples, so that the first real player has the same id on every new server, and a device keeps its progress if
// its built-in server has to start afresh.
constexpr Sql kTables = R"(
    CREATE TABLE players (
        id INTEGER PRIMARY KEY AUTOINCREMENT, isSample DEFAULT 0, name DEFAULT '', flag DEFAULT -1, zone DEFAULT '',
        testGroup DEFAULT 0, level DEFAULT 1, league DEFAULT 0, coins DEFAULT 0, stars DEFAULT 0,
        powerUps DEFAULT '[]', boosts DEFAULT '[]', hasSeasonPass DEFAULT 0, lastWin DEFAULT 0, isCopyDue DEFAULT 0,
        banType DEFAULT 0, bannedAt DEFAULT 0, bannedUntil DEFAULT 0,
        teamId DEFAULT 0, helps DEFAULT 0, askedForLives DEFAULT 0, isWelcomed DEFAULT 0,
        referralCode DEFAULT '', hasRedeemed DEFAULT 0, referralCoins DEFAULT 0,
        email DEFAULT '', passwordHash DEFAULT '');
    CREATE INDEX IF NOT EXISTS playersByTeam ON players (teamId);
    CREATE TABLE teams (
        id INTEGER PRIMARY KEY AUTOINCREMENT, isSample DEFAULT 0, name, description, flag, type, requiredLevel, zone,
        leaderId);
    INSERT INTO sqlite_sequence VALUES ('players', 1000), ('teams', 1000);

    -- Device ids, session tokens and login credentials, as digests. A device's row outlives its player.
    CREATE TABLE secrets (id INTEGER PRIMARY KEY, kind, digest, playerId, lastUsed DEFAULT 0, UNIQUE (kind, digest));

    CREATE TABLE messages (
        id INTEGER PRIMARY KEY, teamId REFERENCES teams ON DELETE CASCADE, type, senderId, createTime, meta);
    -- Who may not join which team until when, and the status that says why.
    CREATE TABLE bars (teamId REFERENCES teams ON DELETE CASCADE, playerId, status, until);
    CREATE TABLE lives (
        id INTEGER PRIMARY KEY AUTOINCREMENT, ownerId REFERENCES players ON DELETE CASCADE, senderId, senderName,
        isFetched DEFAULT 0);

    CREATE TABLE tournaments (id INTEGER PRIMARY KEY, type, starts, ends);
    CREATE TABLE entries (
        tournamentId, playerId REFERENCES players ON DELETE CASCADE, teamId, score, isSettled DEFAULT 0,
        UNIQUE (tournamentId, playerId));

    CREATE TABLE eventProgress (
        id INTEGER PRIMARY KEY, playerId REFERENCES players ON DELETE CASCADE, name, runId, progress, record,
        UNIQUE (playerId, name, runId));
    CREATE TABLE compensations (Id, playerId REFERENCES players ON DELETE CASCADE, ProductId);
    CREATE TABLE feedback (time, playerId, email, content);

    -- What the samples are about to do.
    CREATE TABLE chores (id INTEGER PRIMARY KEY, due, kind, teamId, actorId, targetId, text);
    CREATE TABLE state (name PRIMARY KEY, value);
)";

// Every look-up that a request makes finds its rows through one of these, so that none reads a table that grows with
// the players or the teams. The indexes on samples hold only the few of them. The totals of each team, the view that
// the team lists rank, come from its members' rows.
constexpr Sql kIndexes = R"(
    CREATE INDEX IF NOT EXISTS playersByEmail ON players (email);
    CREATE INDEX IF NOT EXISTS playersByReferralCode ON players (referralCode);
    CREATE INDEX IF NOT EXISTS playersByScore ON players ((level + league) DESC, isSample, id);
    CREATE INDEX IF NOT EXISTS playersByZoneAndScore ON players (zone, (level + league) DESC, isSample, id);
    CREATE INDEX IF NOT EXISTS playersHelping ON players (helps) WHERE helps > 0;
    CREATE INDEX IF NOT EXISTS samplesByTeam ON players (teamId, level) WHERE isSample;
    CREATE INDEX IF NOT EXISTS sampleTeams ON teams (id) WHERE isSample;
    CREATE INDEX IF NOT EXISTS secretsByPlayer ON secrets (playerId, kind);
    CREATE INDEX IF NOT EXISTS messagesByTeam ON messages (teamId, type, senderId);
    CREATE INDEX IF NOT EXISTS barsByTeam ON bars (teamId, playerId);
    CREATE INDEX IF NOT EXISTS barsByEnd ON bars (until);
    CREATE INDEX IF NOT EXISTS livesByOwner ON lives (ownerId);
    CREATE INDEX IF NOT EXISTS tournamentsByType ON tournaments (type);
    CREATE INDEX IF NOT EXISTS entriesByPlayer ON entries (playerId);
    CREATE INDEX IF NOT EXISTS compensationsByPlayer ON compensations (playerId);
    CREATE INDEX IF NOT EXISTS choresByTime ON chores (due);
    CREATE INDEX IF NOT EXISTS choresByTeam ON chores (kind, teamId);

    -- The plus sign keeps the team's id from converting the stored teamId, which would leave playersByTeam unused.
    DROP VIEW IF EXISTS teamTotals;
    CREATE VIEW teamTotals AS
        SELECT teams.*, count(*) AS memberCount, sum(level + league) AS score, sum(helps) AS helps
        FROM teams JOIN players ON teamId = +teams.id GROUP BY teams.id;

    PRAGMA user_version = 3;
)";

// An application keeps the address that it came from, as the server's limits count it, and a player's applications to
// every team are found by their sender.
constexpr Sql kApplicationAddresses = R"(
    ALTER TABLE messages ADD COLUMN address DEFAULT '';
    CREATE INDEX IF NOT EXISTS messagesBySender ON messages (senderId, type);
    PRAGMA user_version = 4;
)";

// Each team keeps its totals, which its members' rows change as they join, leave, level up or help, so that the team
// lists and boards walk an index in their order. A team with no members is not listed. The names are also held in
// pieces of three letters, which find a team by any part of its name.
constexpr Sql kTeamTotals = R"(
    DROP VIEW IF EXISTS teamTotals;
    ALTER TABLE teams ADD COLUMN memberCount DEFAULT 0;
    ALTER TABLE teams ADD COLUMN score DEFAULT 0;
    ALTER TABLE teams ADD COLUMN helps DEFAULT 0;
    UPDATE teams SET (memberCount, score, helps) = (
        SELECT count(*), coalesce(sum(level + league), 0), coalesce(sum(helps), 0) FROM players
        WHERE teamId = +teams.id);

    CREATE TRIGGER IF NOT EXISTS memberAdded AFTER INSERT ON players WHEN NEW.teamId != 0 BEGIN
        UPDATE teams SET memberCount = memberCount + 1, score = score + NEW.level + NEW.league,
            helps = helps + NEW.helps WHERE id = NEW.teamId;
    END;
    CREATE TRIGGER IF NOT EXISTS memberRemoved AFTER DELETE ON players WHEN OLD.teamId != 0 BEGIN
        UPDATE teams SET memberCount = memberCount - 1, score = score - (OLD.level + OLD.league),
            helps = helps - OLD.helps WHERE id = OLD.teamId;
    END;
    CREATE TRIGGER IF NOT EXISTS memberChanged AFTER UPDATE OF teamId, level, league, helps ON players
        WHEN OLD.teamId IS NOT NEW.teamId OR OLD.level + OLD.league IS NOT NEW.level + NEW.league
            OR OLD.helps IS NOT NEW.helps BEGIN
        UPDATE teams SET memberCount = memberCount - 1, score = score - (OLD.level + OLD.league),
            helps = helps - OLD.helps WHERE id = OLD.teamId AND OLD.teamId != 0;
        UPDATE teams SET memberCount = memberCount + 1, score = score + NEW.level + NEW.league,
            helps = helps + NEW.helps WHERE id = NEW.teamId AND NEW.teamId != 0;
    END;

    CREATE INDEX IF NOT EXISTS teamsByKindAndZone ON teams (isSample, type, zone, score DESC, id);
    CREATE INDEX IF NOT EXISTS teamsByKind ON teams (isSample, type, score DESC, id);
    CREATE INDEX IF NOT EXISTS teamsByScore ON teams (score DESC, id);
    CREATE INDEX IF NOT EXISTS teamsByZone ON teams (zone, score DESC, id);

    CREATE VIRTUAL TABLE IF NOT EXISTS teamNames USING fts5 (name, tokenize = 'trigram');
    INSERT INTO teamNames (rowid, name) SELECT id, name FROM teams;
    CREATE TRIGGER IF NOT EXISTS teamNamed AFTER INSERT ON teams BEGIN
        INSERT INTO teamNames (rowid, name) VALUES (NEW.id, NEW.name);
    END;
    CREATE TRIGGER IF NOT EXISTS teamRenamed AFTER UPDATE OF name ON teams BEGIN
        UPDATE teamNames SET name = NEW.name WHERE rowid = NEW.id;
    END;
    CREATE TRIGGER IF NOT EXISTS teamDeleted AFTER DELETE ON teams BEGIN
        DELETE FROM teamNames WHERE rowid = OLD.id;
    END;

    CREATE VIEW teamTotals AS SELECT * FROM teams WHERE memberCount > 0;
    PRAGMA user_version = 5;
)";

// Each team keeps its stars in each tournament, which its members' entries change as they score or leave, so that the
// board of a tournament walks its best teams, and the star board its best players. The boards of players walk indexes
// that hold only the named ones, whom they show. A team's history and bars hold its id as a number, so that the rows
// that go with a team are found by their index when it ends.
constexpr Sql kTournamentTotals = R"(
    CREATE TABLE teamEntries (
        tournamentId INTEGER, teamId INTEGER, score DEFAULT 0, entrants DEFAULT 0, PRIMARY KEY (tournamentId, teamId));
    INSERT INTO teamEntries
        SELECT tournamentId, teamId, sum(score), count(*) FROM entries WHERE teamId != 0 GROUP BY tournamentId, teamId;
    CREATE INDEX teamEntriesByScore ON teamEntries (tournamentId, score DESC, teamId);
    CREATE INDEX teamEntriesByTeam ON teamEntries (teamId);
    CREATE INDEX entriesByScore ON entries (tournamentId, score DESC, playerId);

    CREATE TRIGGER entryAdded AFTER INSERT ON entries WHEN NEW.teamId != 0 BEGIN
        INSERT INTO teamEntries VALUES (NEW.tournamentId, NEW.teamId, NEW.score, 1)
            ON CONFLICT DO UPDATE SET score = score + excluded.score, entrants = entrants + 1;
    END;
    CREATE TRIGGER entryScored AFTER UPDATE OF score ON entries WHEN NEW.teamId != 0 BEGIN
        UPDATE teamEntries SET score = score + NEW.score - OLD.score
            WHERE tournamentId = NEW.tournamentId AND teamId = NEW.teamId;
    END;
    CREATE TRIGGER entryRemoved AFTER DELETE ON entries WHEN OLD.teamId != 0 BEGIN
        UPDATE teamEntries SET score = score - OLD.score, entrants = entrants - 1
            WHERE tournamentId = OLD.tournamentId AND teamId = OLD.teamId;
        DELETE FROM teamEntries WHERE tournamentId = OLD.tournamentId AND teamId = OLD.teamId AND entrants <= 0;
    END;
    CREATE TRIGGER teamEnded AFTER DELETE ON teams BEGIN
        DELETE FROM teamEntries WHERE teamId = OLD.id;
    END;

    DROP INDEX playersByScore;
    DROP INDEX playersByZoneAndScore;
    CREATE INDEX namedByScore ON players ((level + league) DESC, isSample, id) WHERE name != '';
    CREATE INDEX namedByZoneAndScore ON players (zone, (level + league) DESC, isSample, id) WHERE name != '';

    CREATE TABLE newMessages (
        id INTEGER PRIMARY KEY, teamId INTEGER REFERENCES teams ON DELETE CASCADE, type, senderId, createTime, meta,
        address DEFAULT '');
    INSERT INTO newMessages SELECT id, teamId, type, senderId, createTime, meta, address FROM messages;
    DROP TABLE messages;
    ALTER TABLE newMessages RENAME TO messages;
    CREATE INDEX messagesByTeam ON messages (teamId, type, senderId);
    CREATE INDEX messagesBySender ON messages (senderId, type);
    CREATE TABLE newBars (teamId INTEGER REFERENCES teams ON DELETE CASCADE, playerId, status, until);
    INSERT INTO newBars SELECT * FROM bars;
    DROP TABLE bars;
    ALTER TABLE newBars RENAME TO bars;
    CREATE INDEX barsByTeam ON bars (teamId, playerId);
    CREATE INDEX barsByEnd ON bars (until);
    PRAGMA user_version = 6;
)";

// The names are held in the pieces as the server's fold() folds them, which is how a search folds its text as well, so
// that a search meets a name in any case in every script. A name is also found whole through its folded form. The
// teams that a player may be offered, neither empty nor full, are kept in their order for the suggestions; 50 is the
// most members a team may have.
constexpr Sql kFoldedNames = R"(
    DROP TRIGGER IF EXISTS teamNamed;
    DROP TRIGGER IF EXISTS teamRenamed;
    DROP TRIGGER IF EXISTS teamDeleted;
    DROP TABLE IF EXISTS teamNames;
    CREATE VIRTUAL TABLE teamNames USING fts5 (name, tokenize = 'trigram case_sensitive 1');
    INSERT INTO teamNames (rowid, name) SELECT id, fold(name) FROM teams;
    CREATE TRIGGER teamNamed AFTER INSERT ON teams BEGIN
        INSERT INTO teamNames (rowid, name) VALUES (NEW.id, fold(NEW.name));
    END;
    CREATE TRIGGER teamRenamed AFTER UPDATE OF name ON teams BEGIN
        UPDATE teamNames SET name = fold(NEW.name) WHERE rowid = NEW.id;
    END;
    CREATE TRIGGER teamDeleted AFTER DELETE ON teams BEGIN
        DELETE FROM teamNames WHERE rowid = OLD.id;
    END;
    CREATE INDEX IF NOT EXISTS teamsByFoldedName ON teams (fold(name), isSample, score DESC, id) WHERE memberCount > 0;

    CREATE INDEX IF NOT EXISTS teamsOffered ON teams (isSample, type, score DESC, id)
        WHERE memberCount BETWEEN 1 AND 49;
    CREATE INDEX IF NOT EXISTS teamsOfferedByZone ON teams (isSample, type, zone, score DESC, id)
        WHERE memberCount BETWEEN 1 AND 49;
    CREATE INDEX IF NOT EXISTS teamsOfferedByLevel ON teams (isSample, type, requiredLevel DESC, score DESC, id)
        WHERE memberCount BETWEEN 1 AND 49;
    PRAGMA user_version = 7;
)";

// The file is a plain SQLite database, which SQLite's own tool can check and change: no index, trigger or view calls a
// function of the server's own. So each team keeps its name folded in a column of its own, which the server writes
// where it writes the name and which the pieces of names and the index of whole names take from there. A denied
// application shuts its address out of the team as well as its sender, so a bar keeps the address too.
constexpr Sql kPlainFile = R"(
    DROP TRIGGER teamNamed;
    DROP TRIGGER teamRenamed;
    DROP INDEX teamsByFoldedName;
    ALTER TABLE teams ADD COLUMN foldedName DEFAULT '';
    UPDATE teams SET foldedName = fold(name);
    CREATE INDEX teamsByFoldedName ON teams (foldedName, isSample, score DESC, id) WHERE memberCount > 0;
    CREATE TRIGGER teamNamed AFTER INSERT ON teams BEGIN
        INSERT INTO teamNames (rowid, name) VALUES (NEW.id, NEW.foldedName);
    END;
    CREATE TRIGGER teamRenamed AFTER UPDATE OF foldedName ON teams BEGIN
        UPDATE teamNames SET name = NEW.foldedName WHERE rowid = NEW.id;
    END;

    ALTER TABLE bars ADD COLUMN address DEFAULT '';
    CREATE INDEX barsByAddress ON bars (teamId, address) WHERE address != '';
    PRAGMA user_version = 8;
)";

// The addresses from which each account has proved itself, with the time of the newest proof, each account's in its own
// rows, found by the account. Until now they were held in memory; an older server's are known again at the next proof.
constexpr Sql kKnownAddresses = R"(
    CREATE TABLE knownAddresses (
        playerId INTEGER REFERENCES players ON DELETE CASCADE, address, lastProved,
        PRIMARY KEY (playerId, address)) WITHOUT ROWID;
    PRAGMA user_version = 9;
)";

// A look-up of a team's bars against an address reads those rows alone, by an index that holds every bar, as the plan
// of a statement with the address as a parameter can use it. Bars stay when their team ends, until their own end, so
// that ending a team that strangers have filled with bars costs no more than ending another.
constexpr Sql kBarsByAddress = R"(
    CREATE TABLE newBars (teamId INTEGER, playerId, status, until, address DEFAULT '');
    INSERT INTO newBars SELECT teamId, playerId, status, until, address FROM bars;
    DROP TABLE bars;
    ALTER TABLE newBars RENAME TO bars;
    CREATE INDEX barsByTeam ON bars (teamId, playerId);
    CREATE INDEX barsByEnd ON bars (until);
    CREATE INDEX barsByAddress ON bars (teamId, address);
    PRAGMA user_version = 10;
)";

// From each version to the next, the first from version 1. Sessions from before they expired are taken as unused since
// long ago.
constexpr Sql kUpgrades[] = {
    "ALTER TABLE secrets ADD COLUMN lastUsed DEFAULT 0; PRAGMA user_version = 2",
    kIndexes,
    kApplicationAddresses,
    kTeamTotals,
    kTournamentTotals,
    kFoldedNames,
    kPlainFile,
    kKnownAddresses,
    kBarsByAddress,
};

constexpr std::int64_t kVersion = std::ssize(kUpgrades) + 1;
constexpr std::int64_t kTablesVersion = 2;

}  // namespace

bool CreateTables(Database& db) {
    const std::int64_t version = db.Number("PRAGMA user_version");
    if (version > kVersion) throw DatabaseError("The server's database is from a newer version", false);
    const bool isNew = version == 0;
    if (isNew) db.RunScript(kTables);
    for (std::int64_t from = isNew ? kTablesVersion : version; from < kVersion; ++from) db.RunScript(UpgradeFrom(from));
    return isNew;
}

Sql UpgradeFrom(std::int64_t version) {
    if (version < 1 || version >= kVersion) throw std::out_of_range("No step of the schema leads from that version");
    return kUpgrades[version - 1];
}

}  // namespace yumbo::server
