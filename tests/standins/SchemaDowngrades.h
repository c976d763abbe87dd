// The way back from each step of the server's schema (store/Schema.cpp), for the tests that open a database of an
// older version. A new step of the schema comes with its entry here, which SchemaDowngradeTest checks: taken back
// step by step to the first version and opened again, a database has the schema of a new one.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "standins/server/store/Database.h"
#include "standins/server/store/Schema.h"

namespace yumbo::server {

struct Downgrade {
    std::int64_t undoes;  // The version that the step leads to; the downgrade leaves the one before.
    Sql script;
    // Where set, the step that led to the version before is taken again after the script, to build what the script took
    // away as that step left it.
    bool redoesTheStepBefore = false;
};

inline constexpr Downgrade kDowngrades[] = {
    // Sessions keep when they were last used.
    {2, "ALTER TABLE secrets DROP COLUMN lastUsed; PRAGMA user_version = 1"},

    // The indexes of most look-ups, and a view of the teams that uses them. The second version's view used the one
    // index that it had.
    {3, R"(
        DROP INDEX playersByEmail; DROP INDEX playersByReferralCode; DROP INDEX playersByScore;
        DROP INDEX playersByZoneAndScore; DROP INDEX playersHelping; DROP INDEX samplesByTeam; DROP INDEX sampleTeams;
        DROP INDEX secretsByPlayer; DROP INDEX messagesByTeam; DROP INDEX barsByTeam; DROP INDEX barsByEnd;
        DROP INDEX livesByOwner; DROP INDEX tournamentsByType; DROP INDEX entriesByPlayer;
        DROP INDEX compensationsByPlayer; DROP INDEX choresByTime; DROP INDEX choresByTeam;
        DROP VIEW teamTotals;
        CREATE VIEW teamTotals AS
            SELECT teams.*, count(*) AS memberCount, sum(level + league) AS score, sum(helps) AS helps
            FROM teams JOIN players ON teamId = teams.id GROUP BY teams.id;
        PRAGMA user_version = 2;
    )"},

    // The addresses of applications, and the look-up of a player's applications.
    {4, "DROP INDEX messagesBySender; ALTER TABLE messages DROP COLUMN address; PRAGMA user_version = 3"},

    // The teams' own totals and the pieces of their names, with the view of the third version.
    {5, R"(
        DROP TRIGGER memberAdded; DROP TRIGGER memberRemoved; DROP TRIGGER memberChanged;
        DROP TRIGGER teamNamed; DROP TRIGGER teamRenamed; DROP TRIGGER teamDeleted; DROP TABLE teamNames;
        DROP INDEX teamsByKindAndZone; DROP INDEX teamsByKind; DROP INDEX teamsByScore; DROP INDEX teamsByZone;
        DROP VIEW teamTotals;
        ALTER TABLE teams DROP COLUMN memberCount; ALTER TABLE teams DROP COLUMN score;
        ALTER TABLE teams DROP COLUMN helps;
        CREATE VIEW teamTotals AS
            SELECT teams.*, count(*) AS memberCount, sum(level + league) AS score, sum(helps) AS helps
            FROM teams JOIN players ON teamId = +teams.id GROUP BY teams.id;
        PRAGMA user_version = 4;
    )"},

    // The teams' stars in each tournament, with the indexes of the fifth version. The history and the bars keep their
    // tables, which the step builds again as they are.
    {6, R"(
        DROP TRIGGER entryAdded; DROP TRIGGER entryScored; DROP TRIGGER entryRemoved; DROP TRIGGER teamEnded;
        DROP TABLE teamEntries; DROP INDEX entriesByScore; DROP INDEX namedByScore; DROP INDEX namedByZoneAndScore;
        CREATE INDEX playersByScore ON players ((level + league) DESC, isSample, id);
        CREATE INDEX playersByZoneAndScore ON players (zone, (level + league) DESC, isSample, id);
        PRAGMA user_version = 5;
    )"},

    // The folded names, and the indexes of the teams that may be offered: the pieces of names are as they stand, and
    // the full-text index folds them by itself.
    {7, R"(
        DROP INDEX teamsByFoldedName; DROP INDEX teamsOffered; DROP INDEX teamsOfferedByZone;
        DROP INDEX teamsOfferedByLevel;
        DROP TRIGGER teamNamed; DROP TRIGGER teamRenamed; DROP TRIGGER teamDeleted; DROP TABLE teamNames;
        CREATE VIRTUAL TABLE teamNames USING fts5 (name, tokenize = 'trigram');
        INSERT INTO teamNames (rowid, name) SELECT id, name FROM teams;
        CREATE TRIGGER teamNamed AFTER INSERT ON teams BEGIN
            INSERT INTO teamNames (rowid, name) VALUES (NEW.id, NEW.name);
        END;
        CREATE TRIGGER teamRenamed AFTER UPDATE OF name ON teams BEGIN
            UPDATE teamNames SET name = NEW.name WHERE rowid = NEW.id;
        END;
        CREATE TRIGGER teamDeleted AFTER DELETE ON teams BEGIN
            DELETE FROM teamNames WHERE rowid = OLD.id;
        END;
        PRAGMA user_version = 6;
    )"},

    // The teams' folded names in a column, and the addresses of bars. The seventh step, taken again, gives the index of
    // whole names and the triggers of the pieces that call the server's fold(), as they did then.
    {8,
     R"(
        DROP INDEX teamsByFoldedName; DROP TRIGGER teamNamed; DROP TRIGGER teamRenamed; DROP INDEX barsByAddress;
        ALTER TABLE teams DROP COLUMN foldedName; ALTER TABLE bars DROP COLUMN address;
     )",
     true},

    // The addresses where each account proved itself, which were then held in memory.
    {9, "DROP TABLE knownAddresses; PRAGMA user_version = 8"},

    // The index of every bar by team and address, and bars that stay when their team ends. The index of the eighth
    // version held only bars with an address, and a team's bars ended with it.
    {10, R"(
        CREATE TABLE oldBars (
            teamId INTEGER REFERENCES teams ON DELETE CASCADE, playerId, status, until, address DEFAULT '');
        INSERT INTO oldBars SELECT * FROM bars WHERE teamId IN (SELECT id FROM teams);
        DROP TABLE bars;
        ALTER TABLE oldBars RENAME TO bars;
        CREATE INDEX barsByTeam ON bars (teamId, playerId);
        CREATE INDEX barsByEnd ON bars (until);
        CREATE INDEX barsByAddress ON bars (teamId, address) WHERE address != '';
        PRAGMA user_version = 9;
    )"},
};

// Takes the database back, a step at a time, to `version`.
inline void DowngradeTo(Database& db, std::int64_t version) {
    for (std::int64_t at = db.Number("PRAGMA user_version"); at > version; --at) {
        const auto step = std::ranges::find(kDowngrades, at, &Downgrade::undoes);
        if (step == std::end(kDowngrades))
            throw std::logic_error("No downgrade undoes the step to version " + std::to_string(at) +
                                   ": add one to SchemaDowngrades.h");
        db.RunScript(step->script);
        if (step->redoesTheStepBefore) db.RunScript(UpgradeFrom(at - 2));
    }
}

}  // namespace yumbo::server
