// The server's database is a plain SQLite file: SQLite's own tool, which knows none of the server's functions, can
// check it and change it, after an upgrade from an older version and after the server was killed.
#include <csignal>
#include <cstdio>

#include <fmt/format.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "online/api/TeamRecords.h"
#include "standins/RawHttp.h"
#include "standins/ServerTest.h"
#include "standins/server/store/Database.h"

namespace yumbo::server {
namespace {

using namespace testing;

// A connection of the library alone, as the command-line tool opens the file.
class PlainFile {
public:
    explicit PlainFile(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &_connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(_connection);
        }
    }
    ~PlainFile() { sqlite3_close(_connection); }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    // The first column of every row, or the error alone.
    std::vector<std::string> Ask(const std::string& sql) {
        std::vector<std::string> values;
        char* error = nullptr;
        const auto note = [](void* into, int, char** row, char**) {
            static_cast<std::vector<std::string>*>(into)->emplace_back(row[0] ? row[0] : "NULL");
            return 0;
        };
        if (sqlite3_exec(_connection, sql.c_str(), note, &values, &error) != SQLITE_OK) {
            values = {std::string("error: ") + (error ? error : "")};
            sqlite3_free(error);
        }
        return values;
    }

    // Every index is read through, every view selected from, and a change of each table that has triggers sets them
    // off, undone at the end.
    void ExpectWhole() {
        EXPECT_THAT(Ask("PRAGMA integrity_check"), ElementsAre("ok"));
        for (const std::string& view : Ask("SELECT name FROM sqlite_schema WHERE type = 'view'")) {
            EXPECT_THAT(Ask("SELECT count(*) FROM " + view), ElementsAre(Not(StartsWith("error")))) << view;
        }
        EXPECT_THAT(Ask(R"(
            BEGIN;
            INSERT INTO teams (name, foldedName, memberCount) VALUES ('By hand', 'by hand', 0);
            INSERT INTO players (name, level, teamId) VALUES ('Hand', 30, (SELECT max(id) FROM teams));
            INSERT INTO entries (tournamentId, playerId, teamId, score)
                VALUES (1, (SELECT max(id) FROM players), (SELECT max(id) FROM teams), 3);
            UPDATE entries SET score = 5 WHERE playerId = (SELECT max(id) FROM players);
            UPDATE players SET level = 31 WHERE id = (SELECT max(id) FROM players);
            DELETE FROM entries WHERE playerId = (SELECT max(id) FROM players);
            DELETE FROM players WHERE id = (SELECT max(id) FROM players);
            UPDATE teams SET name = 'By Hand Again', foldedName = 'by hand again' WHERE id = (SELECT max(id) FROM teams);
            DELETE FROM teams WHERE id = (SELECT max(id) FROM teams);
            ROLLBACK;
            SELECT 'done';)"),
                    ElementsAre("done"));
    }

private:
    sqlite3* _connection = nullptr;
};

using ServerPlainFileTest = ServerTest;

std::string Found(const Peer& reader, const std::string& text) { return reader.Get("Team/FindTeam/{me}/" + text).body; }

// A file of the seventh version, whose index of names and whose triggers of the pieces of names call the server's
// fold(), with teams, an application, a denial and chat, upgraded.
TEST_F(ServerPlainFileTest, AnUpgradedFileIsCheckedAndChangedWithoutTheServersFunctions) {
    Peer ann(*server, "Ann");
    const Peer bob(*server, "Bob");
    const Peer cyril(*server, "Cyril");
    const Peer dora(*server, "Dora");
    const auto create = [](const Peer& leader, const std::string& name, int type) {
        return std::stoll(
            leader.Post("Team/CreateTeam/{v}", ToJsonText(CreateTeamData{leader.id, name, "", 0, 1, type})).body);
    };
    const std::int64_t friends = create(ann, "Команда Друзей", kClosedTeamType);
    const std::int64_t street = create(bob, "Große Straße", kOpenTeamType);
    EXPECT_EQ(cyril.Join(friends), 202);
    EXPECT_EQ(dora.Join(friends), 202);
    ann.Open();
    EXPECT_EQ(ann.Ask("DenyJoinRequest", dora.Id()), "DenyJoinRequest " + dora.Id());
    EXPECT_THAT(ann.Ask("TextMessage", "Hello"), StartsWith("TextMessage"));
    server.reset();
    Database(options.dataFolder / "server.db").RunScript(kWithoutPlainFile);
    RestartServer();
    server->Open();
    server.reset();

    {
        PlainFile file(options.dataFolder / "server.db");
        file.ExpectWhole();
        EXPECT_THAT(file.Ask(fmt::format("UPDATE teams SET name = 'Harbour Lights', foldedName = 'harbour lights' "
                                         "WHERE id = {}; SELECT name FROM teams WHERE id = {}",
                                         street, street)),
                    ElementsAre("Harbour Lights"));
    }
    RestartServer();
    const Peer reader(*server, "Reader");
    EXPECT_THAT(Found(reader, "%D0%BA%D0%BE%D0%BC%D0%B0%D0%BD%D0%B4%D0%B0"), HasSubstr("Команда Друзей"));
    EXPECT_THAT(Found(reader, "LIGHTS"), HasSubstr("Harbour Lights"));
    EXPECT_THAT(Found(reader, "harbour%20lights"), HasSubstr(fmt::format("\"teamId\":{}", street)));
    // What the file held goes on: the application waits, and the denial still holds.
    ann.Open();
    EXPECT_THAT(ann.Ask("AddNewMember", cyril.Id()), StartsWith("AddNewMember"));
    EXPECT_EQ(dora.Join(friends), 242);
}

// The server on its own, killed while players found teams. Every team whose founding was answered is in the file,
// which passes the check, takes a change, and finds each team by its name once the server is back.
TEST_F(ServerPlainFileTest, AFileLeftByAKilledServerIsCheckedAndChangedWithoutTheServersFunctions) {
    server.reset();
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("yumbo-server");
    const std::string folder = options.dataFolder;
    std::array<char*, 6> argv{
        const_cast<char*>(program.c_str()), const_cast<char*>("--data"), const_cast<char*>(folder.c_str()),
        const_cast<char*>("--port"),        const_cast<char*>("0"),      nullptr};
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t process = 0;
    ASSERT_EQ(posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string greeting;
    for (char letter; read(out[0], &letter, 1) == 1 && letter != '\n';) greeting += letter;
    close(out[0]);
    const std::size_t colon = greeting.rfind(':');
    ASSERT_NE(colon, std::string::npos) << greeting;
    const RawHttp http("127.0.0.2", static_cast<std::uint16_t>(std::stoi(greeting.substr(colon + 1))));

    // Each founder renames the team once, so that the file holds names both written and changed.
    std::vector<std::int64_t> founded;
    for (int founder = 0; founder < 40; ++founder) {
        const auto cookie =
            FromJsonText<AuthenticationResult>(
                http.Get(fmt::format("Authenticate/AutheticateDevice/1.0/Founder{}/None", founder)).body)
                .playerCookie;
        const std::string session = fmt::format("1.0/{}", cookie.sessionToken);
        http.Post(fmt::format("Authenticate/SetNikeName/{}/{}?flagId=2&zoneId=", session, cookie.playerId),
                  fmt::format("Founder{}", founder));
        const RawAnswer made =
            http.Post("Team/CreateTeam/" + session, ToJsonText(CreateTeamData{cookie.playerId, "Team", "", 0, 0, 0}));
        ASSERT_EQ(made.status, 200);
        const RawAnswer renamed =
            http.Post("Team/UpdateTeamInfo/" + session,
                      ToJsonText(NewTeamInfo{fmt::format("Straße {}", founder), "", kOpenTeamType, 0}));
        if (renamed.status == 200) founded.push_back(std::stoll(made.body));
    }
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    ASSERT_THAT(founded, SizeIs(40));

    {
        PlainFile file(options.dataFolder / "server.db");
        file.ExpectWhole();
        EXPECT_THAT(file.Ask("SELECT count(*) FROM teams WHERE name LIKE 'Straße %'"), ElementsAre("40"));
    }
    RestartServer();
    const Peer reader(*server, "Reader");
    for (std::size_t founder = 0; founder < founded.size(); ++founder) {
        EXPECT_THAT(Found(reader, fmt::format("STRASSE%20{}", founder)),
                    HasSubstr(fmt::format("\"teamId\":{}", founded[founder])))
            << founder;
    }
}

}  // namespace
}  // namespace yumbo::server
