// A database from an earlier version of the server is brought up to date when it is opened, and keeps its players.
#include <array>

#include "online/api/AccountRecords.h"
#include "online/api/LivesRecords.h"
#include "online/api/TeamRecords.h"
#include "standins/SchemaDowngrades.h"
#include "standins/ServerTest.h"
#include "standins/server/store/Database.h"
#include "standins/server/store/Schema.h"

namespace yumbo::server {
namespace {

using namespace testing;
using ServerUpgradeTest = ServerTest;

// Each object of the schema: tables by their columns, as a step may add to a table that a new database creates whole,
// and the rest by the statement that made it.
constexpr Sql kSchema = R"(
    SELECT type || ' ' || name || ': ' || sql FROM sqlite_schema
        WHERE (type != 'table' OR sql LIKE 'CREATE VIRTUAL%') AND name NOT LIKE 'sqlite_%'
    UNION ALL
    SELECT 'column ' || t.name || '.' || c.name || ' ' || coalesce(c.dflt_value, '')
        FROM sqlite_schema t, pragma_table_info(t.name) c WHERE t.type = 'table' AND t.name NOT LIKE 'sqlite_%'
    ORDER BY 1)";

TEST_F(ServerUpgradeTest, EachStepOfTheSchemaIsUndoneByItsDowngrade) {
    ASSERT_EQ(Peer(*server, "Ann").Join(kOpenSampleTeam), 200);
    server.reset();
    Database db(options.dataFolder / "server.db");
    const std::int64_t newest = db.Number("PRAGMA user_version");
    const auto fresh = db.All<std::string>(kSchema);
    for (std::int64_t version = newest - 1; version >= 1; --version) {
        DowngradeTo(db, version);
        ASSERT_EQ(db.Number("PRAGMA user_version"), version);
    }
    EXPECT_FALSE(CreateTables(db));
    EXPECT_EQ(db.Number("PRAGMA user_version"), newest);
    EXPECT_EQ(db.All<std::string>(kSchema), fresh);
}

TEST_F(ServerUpgradeTest, AnOlderDatabaseTakesTheIndexesOnOpeningAndKeepsItsPlayers) {
    const Peer ann(*server, "Ann");
    ASSERT_EQ(ann.Join(kOpenSampleTeam), 200);
    ASSERT_EQ(ann.Post("Authenticate/Signin/1.0/device/" + ann.token,
                       ToJsonText(PlayerSigninData{ann.id, "hunter22", "", "ann@example.org"}))
                  .status,
              200);
    // The lists, the search and the boards of teams rank them by totals that the upgrade computes afresh, and so do the
    // boards of the tournaments, beside a crowd.
    Controls().AddCrowd(30, 30);
    for (const auto type : {ETournamentType::Star, ETournamentType::Team})
        Controls().AddTournamentStars(ann.id, type, 7);
    const std::array<std::string, 7> views = {"Leaderboard/TeamLeaderboard?{q}&zoneId=",
                                              "Team/AvailableTeam/{me}/30/ZA",
                                              "Team/AvailableTeam/{me}/1/",
                                              "Team/FindTeam/{me}/TEA",
                                              "Leaderboard/PlayerLeaderboard?{q}&zoneId=",
                                              "Tournament/StarTournament?{q}",
                                              "Tournament/TeamTournament?{q}"};
    std::vector<std::string> before;
    for (const std::string& view : views) before.push_back(ann.Get(view).body);
    EXPECT_THAT(before, testing::Each(testing::StartsWith("{")));
    server.reset();
    {
        Database old(options.dataFolder / "server.db");
        DowngradeTo(old, 2);
    }
    RestartServer();
    for (std::size_t at = 0; at < views.size(); ++at) EXPECT_EQ(ann.Get(views[at]).body, before[at]) << views[at];

    // Each of these finds its rows by an index again, as the check at the end of the test sees.
    EXPECT_EQ(Peer(*server, "Ann").id, ann.id);
    EXPECT_EQ(ann.Get("Authenticate/LoginAuthentication/1.0/ann@example.org", {{"Pass", "hunter22"}}).status, 200);
    EXPECT_EQ(ann.Get("Team/CheckTeamState/{me}").status, 200);
    EXPECT_EQ(ann.Get("Leaderboard/PlayerLeaderboard?{q}&zoneId=").status, 200);
    EXPECT_EQ(ann.Get("Leaderboard/TeamLeaderboard?{q}&zoneId=").status, 200);
    EXPECT_EQ(ann.PostSigned("Live/AllLives/{v}", ToJsonText(PlayerUsedLivesData{ann.id, {}})).status, 200);
    EXPECT_EQ(Peer(*server, "Bob").Join(kClosedSampleTeam), 202);

    // From then on each team's totals follow its members: Cyril joins, levels up and helps, Ann leaves.
    const Peer cy(*server, "Cyril");
    ASSERT_EQ(cy.Join(kOpenSampleTeam), 200);
    ASSERT_EQ(ann.Get("Team/LeaveTeam/{me}").status, 200);
    server.reset();
    Database db(options.dataFolder / "server.db");
    db.Run("UPDATE players SET level = level + 3, helps = helps + 2 WHERE id = ?", cy.id);
    EXPECT_EQ(db.Number(kTotalsAmiss), 0);
    EXPECT_GT(db.Number("SELECT count(*) FROM teams WHERE memberCount > 0"), 0);
}

// Upgraded, the names of an older database are found in any case, and the lists and the search answer as before.
TEST_F(ServerUpgradeTest, NamesOfAnOlderDatabaseAreFoundInAnyCaseOnceUpgraded) {
    const Peer ann(*server, "Ann");
    ASSERT_EQ(ann.Post("Team/CreateTeam/{v}", ToJsonText(CreateTeamData{ann.id, "Команда Друзей", "", 0, 1, 0})).status,
              200);
    const std::array<std::string, 5> teamViews = {
        "Team/AvailableTeam/{me}/30/ZA", "Team/AvailableTeam/{me}/1/", "Team/FindTeam/{me}/TEA",
        "Team/FindTeam/{me}/%D0%BA%D0%BE%D0%BC%D0%B0%D0%BD%D0%B4%D0%B0", "Team/FindTeam/{me}/%D0%94%D0%A0%D0%A3%D0%97"};
    std::vector<std::string> before;
    for (const std::string& view : teamViews) before.push_back(ann.Get(view).body);
    server.reset();
    {
        Database old(options.dataFolder / "server.db");
        DowngradeTo(old, 6);
    }
    RestartServer();
    for (std::size_t at = 0; at < teamViews.size(); ++at) EXPECT_EQ(ann.Get(teamViews[at]).body, before[at]) << at;
    EXPECT_THAT(before[3], HasSubstr("Команда Друзей"));
    EXPECT_THAT(before[4], HasSubstr("Команда Друзей"));
}

// A database from before the accounts kept the addresses where they proved themselves opens with none known, and its
// accounts and kept credentials as they were; each right password from then on makes its address known again.
TEST_F(ServerUpgradeTest, AnOlderDatabaseLearnsWhereItsAccountsProveThemselves) {
    const Peer ann(*server, "Ann");
    const std::string credential = ann.Post("Authenticate/Signin/1.0/device/" + ann.token,
                                            ToJsonText(PlayerSigninData{ann.id, "hunter22", "", "ann@example.org"}))
                                       .body;
    server.reset();
    {
        Database old(options.dataFolder / "server.db");
        DowngradeTo(old, 8);
    }
    RestartServer();
    const std::string path = "Authenticate/LoginAuthentication/1.0/ann@example.org";
    EXPECT_EQ(ann.Get(path, {{"Pass", credential}}).status, 200);
    server.reset();
    EXPECT_EQ(Database(options.dataFolder / "server.db").Number("SELECT count(*) FROM knownAddresses"), 0);
    RestartServer();
    EXPECT_EQ(ann.Get(path, {{"Pass", "hunter22"}}).status, 200);
    server.reset();
    Database db(options.dataFolder / "server.db");
    EXPECT_EQ(db.Number("PRAGMA user_version"), std::ssize(kDowngrades) + 1);
    EXPECT_EQ(db.Number("SELECT count(*) FROM knownAddresses WHERE playerId = ?", ann.id), 1);
}

}  // namespace
}  // namespace yumbo::server
