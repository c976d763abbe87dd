// Finding a team: the search and the suggested teams answer what a player would look for, in every script the game is
// written in, and their work stays the same however many teams strangers make.
#include <atomic>
#include <deque>
#include <functional>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "framework/utility/StringExtensions.h"
#include "online/api/RealTimeMessage.h"
#include "standins/RawHttp.h"
#include "standins/ServerTest.h"
#include "standins/server/api/Router.h"
#include "standins/server/rules/Teams.h"
#include "standins/server/store/Database.h"

namespace yumbo::server {
namespace {

using namespace testing;
using namespace std::string_literals;

// The connection that the server opened last, so that the test can read the work of its statements.
std::atomic<sqlite3*> gOpened = nullptr;

int NoteConnection(sqlite3* connection, char**, const sqlite3_api_routines*) {
    gOpened = connection;
    return SQLITE_OK;
}

// SQLite's virtual machine steps over every statement of the connection, the internal ones of the full-text index
// included, since the last call.
std::int64_t StepsSinceLast(sqlite3* connection) {
    std::int64_t steps = 0;
    for (sqlite3_stmt* at = sqlite3_next_stmt(connection, nullptr); at; at = sqlite3_next_stmt(connection, at)) {
        steps += sqlite3_stmt_status(at, SQLITE_STMTSTATUS_VM_STEP, 1);
    }
    return steps;
}

// What strangers can add: teams whose names hold a common word, open ones that suit the asking player, ones whose
// required level does not, full ones, and closed ones. The unfit and the full ones rank first, in the player's zone.
struct Strangers {
    int fitting, unfit, full, closed;
};

constexpr int kLevel = 30;
constexpr const char* kZone = "ZA";

class ServerSearchTest : public ServerTest {
protected:
    ServerSearchTest() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(NoteConnection)); }
    ~ServerSearchTest() override { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(NoteConnection)); }

    void Add(const Strangers& strangers) {
        server->Open();
        server.reset();
        {
            Database db(options.dataFolder / "server.db");
            db.Transact([&] {
                const auto team = [&](const std::string& name, int type, int requiredLevel, const std::string& zone,
                                      int members, int level) {
                    const std::int64_t id = db.Number(
                        "INSERT INTO teams (name, foldedName, description, flag, type, requiredLevel, zone, leaderId) "
                        "VALUES (?, ?, '', 1, ?, ?, ?, 0) RETURNING id",
                        name, teams::FoldedName(name), type, requiredLevel, zone);
                    for (int i = 0; i < members; ++i) {
                        db.Run("INSERT INTO players (name, level, zone, teamId) VALUES ('Stranger', ?, ?, ?)", level,
                               zone, id);
                    }
                    db.Run("UPDATE teams SET leaderId = (SELECT min(id) FROM players WHERE teamId = ?1) WHERE id = ?1",
                           id);
                };
                for (int i = 0; i < strangers.fitting; ++i) team(fmt::format("Crew {}", i), 0, 0, "ZB", 1, 20);
                for (int i = 0; i < strangers.unfit; ++i) team(fmt::format("High Crew {}", i), 0, 400, kZone, 1, 500);
                for (int i = 0; i < strangers.full; ++i) team(fmt::format("Full Crew {}", i), 0, 0, kZone, 50, 10);
                for (int i = 0; i < strangers.closed; ++i) team(fmt::format("Shut Crew {}", i), 1, 0, kZone, 1, 20);
            });
        }
        RestartServer();
    }

    // The steps of each request, in order, with the answer's teams.
    struct Work {
        std::vector<std::int64_t> steps;
        std::vector<std::vector<TeamPrimaryData>> answers;
    };

    Work Measure(const Peer& asker, const std::vector<std::string>& paths) {
        Work work;
        for (const std::string& path : paths) {
            asker.Get(path);  // Prepares the statements that the request runs.
            StepsSinceLast(gOpened);
            const HttpAnswer answer = asker.Get(path);
            work.steps.push_back(StepsSinceLast(gOpened));
            work.answers.push_back(answer.status == 200 ? FromJsonText<TeamSearchResult>(answer.body).foundTeams
                                                        : std::vector<TeamPrimaryData>{});
        }
        return work;
    }
};

// Each fills a list with the fewer teams already.
const std::vector<std::string> kRequests = {
    "Team/FindTeam/{me}/crew",
    "Team/FindTeam/{me}/hIGH%20cREW",
    fmt::format("Team/AvailableTeam/{{me}}/{}/{}", kLevel, kZone),
    fmt::format("Team/AvailableTeam/{{me}}/{}/ZB", kLevel),
};
constexpr std::size_t kFirstSuggestion = 2;

// The work of each request with a hundred times the strangers' teams is at most twice what it was.
TEST_F(ServerSearchTest, StrangersTeamsLeaveTheWorkOfSearchAndSuggestionsAlone) {
    Add({.fitting = 100, .unfit = 100, .full = 10, .closed = 100});
    const Peer ann(*server, "Ann", kLevel);
    const Work small = Measure(ann, kRequests);
    Add({.fitting = 9'900, .unfit = 9'900, .full = 990, .closed = 9'900});
    const Work large = Measure(ann, kRequests);

    for (std::size_t at = 0; at < kRequests.size(); ++at) {
        SCOPED_TRACE(kRequests[at]);
        const double ratio = static_cast<double>(large.steps[at]) / static_cast<double>(small.steps[at]);
        fmt::print("{}: {} steps with few teams, {} with many ({:.2f} times)\n", kRequests[at], small.steps[at],
                   large.steps[at], ratio);
        EXPECT_LE(ratio, 2.0);
        EXPECT_EQ(small.answers[at].size(), 20u);
        EXPECT_EQ(large.answers[at].size(), 20u);
        if (at >= kFirstSuggestion) {
            EXPECT_THAT(large.answers[at], Each(AllOf(Field(&TeamPrimaryData::teamRequierLevel, Le(kLevel)),
                                                      Field(&TeamPrimaryData::teamMemberCount, Lt(kMaxTeamMembers)))));
        } else {
            EXPECT_THAT(large.answers[at], Each(Field(&TeamPrimaryData::teamName, HasSubstr("Crew"))));
        }
    }
}

// A name, and texts that find it, in the scripts and languages that the game is written in.
struct Named {
    const char* name;
    std::vector<std::string> texts;
};

const Named kNames[] = {
    {"Night Riders", {"NIGHT rid", "night riders"}},
    {"Straße Füchse", {"STRASSE", "straße", "füchse", "FÜCHSE"}},
    {"Équipe Œuf", {"équipe", "ÉQUIPE", "œuf", "ŒUF"}},
    {"Città Alta", {"CITTÀ", "città alta"}},
    {"Niños del Año", {"NIÑOS", "del año"}},
    {"Coração São", {"CORAÇÃO", "são"}},
    {"IJsvogels", {"ijsvogel", "IJSVOGELS"}},
    {"Команда Друзей", {"команда", "ДРУЗЕЙ", "кОМАНДА дРУЗЕЙ"}},
    {"Işıklı İstanbul", {"ışıklı", "IŞIKLI", "istanbul", "İSTANBUL"}},
    {"Ünïcode Ölü", {"ölü", "ünï", "ÜNÏ"}},
    {"فريق النجوم", {"النجوم", "فريق"}},
    {"تیم ستاره‌ها", {"ستاره", "تیم ستا"}},
    {"星星队伍", {"星星队", "星队伍"}},
    {"星光隊伍", {"光隊伍"}},
    {"ほしぐみＡＢＣ", {"ほしぐみ", "ａｂｃ"}},
    {"별빛 팀원들", {"팀원들", "별빛 팀"}},
};

std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const unsigned char byte : text) escaped += fmt::format("%{:02X}", byte);
    return escaped;
}

std::vector<std::string> NamesFound(const Peer& peer, const std::string& text) {
    const HttpAnswer answer = peer.Get("Team/FindTeam/{me}/" + Escaped(text));
    std::vector<std::string> names;
    if (answer.status != 200) return names;
    for (const TeamPrimaryData& team : FromJsonText<TeamSearchResult>(answer.body).foundTeams) {
        names.push_back(team.teamName);
    }
    return names;
}

// The name and the text are folded alike, in the pieces of names and in the test after them.
TEST_F(ServerSearchTest, ANameIsFoundInAnyCaseInEveryScriptOfTheGame) {
    std::deque<Peer> leaders;
    for (const Named& named : kNames) {
        const Peer& leader = leaders.emplace_back(*server, fmt::format("Leader{}", leaders.size()));
        ASSERT_EQ(
            leader.Post("Team/CreateTeam/{v}", ToJsonText(CreateTeamData{leader.id, named.name, "", 0, 1, 0})).status,
            200)
            << named.name;
    }
    for (const Named& named : kNames) {
        for (const std::string& text : named.texts) {
            EXPECT_THAT(NamesFound(leaders[0], text), ElementsAre(named.name)) << text;
        }
    }
    for (const char* missing : {"команды", "Straße Füchsen", "istanbulu", "星星星"}) {
        EXPECT_THAT(NamesFound(leaders[0], missing), IsEmpty()) << missing;
    }
}

// The team named so comes first, then those whose names begin with the text, then the others, each by score.
TEST_F(ServerSearchTest, TheNameAsTypedComesFirstThenNamesThatBeginWithIt) {
    const std::pair<const char*, int> teams[] = {{"The Crew", 90}, {"Crewmates", 20}, {"Crew", 10}, {"Crew Two", 30}};
    std::deque<Peer> leaders;
    for (const auto& [name, level] : teams) {
        const Peer& leader = leaders.emplace_back(*server, fmt::format("Leader{}", leaders.size()), level);
        leader.Post("Team/CreateTeam/{v}", ToJsonText(CreateTeamData{leader.id, name, "", 0, 1, 0}));
    }
    EXPECT_THAT(NamesFound(leaders[0], " cREW "), ElementsAre("Crew", "Crew Two", "Crewmates", "The Crew"));
}

// A text with a NUL or bytes that are not UTF-8 is refused before any statement sees it: in every placeholder of every
// route, in every body, in the headers and in the team channel.
TEST_F(ServerSearchTest, TextThatIsNotPlainIsRefusedOnEveryRoute) {
    Peer ann(*server, "Ann");
    ASSERT_EQ(ann.Join(kOpenSampleTeam), 200);
    const std::string id = ann.Id();
    ann.Open();
    for (const std::string& data : {"Te\0am"s, R"(Te\u0000am)"s}) {
        EXPECT_EQ(ann.Ask(TEXT_MESSAGE_METHOD, data), "Error The command was refused (406)") << data;
    }
    const std::vector<std::string> addressTexts = {"%00", "Te%00am", "%FF", "Te%C3", "%ED%A0%80", "%C0%80"};
    const std::vector<std::string> bodies = {"{\"name\":\"Te\0am\"}"s, R"({"name":"Te\u0000am"})",
                                             "Te\xFF"
                                             "am",
                                             "Te\0am"s};
    const RawHttp stranger("127.0.0.2", server->Port());
    for (const auto area :
         {AccountRoutes, ProgressRoutes, PlayerServiceRoutes, TeamRoutes, TournamentRoutes, ModuleRoutes}) {
        for (const Route& route : area()) {
            const RawHttp::Headers headers = {
                {"x-api-key", "demo-play"}, {"sessionToken", ann.token}, {"playerId", id}};
            for (int placeholder = 0; placeholder < 6; ++placeholder) {
                std::vector<std::string> values = {"1.0", ann.token, id, "1", "1", "1"};
                values[placeholder] = "{bad}";
                const std::string path = fmt::format(fmt::runtime(route.address), values[0], values[1], values[2],
                                                     values[3], values[4], values[5]);
                if (path.find("{bad}") == std::string::npos) continue;
                const auto send = [&](const std::string& text) {
                    const std::string sent = StringExtensions::Replace(path, "{bad}", text);
                    return route.method == Method::Get ? stranger.Get(sent, headers)
                                                       : stranger.Post(sent, "{}", headers);
                };
                // The same request with a plain text reaches its route, whatever it then answers.
                EXPECT_NE(send("Team").status, 404) << path;
                for (const std::string& text : addressTexts) EXPECT_EQ(send(text).status, 400) << path << " " << text;
            }
            if (route.method != Method::Post) continue;
            const std::string path = fmt::format(fmt::runtime(route.address), "1.0", ann.token, id, 1, 1);
            EXPECT_NE(stranger.Post(path, "Team", headers).status, 404) << path;
            for (const std::string& body : bodies) EXPECT_EQ(stranger.Post(path, body, headers).status, 406) << path;
        }
    }
    EXPECT_EQ(stranger.Get("api/events", {{"x-api-key", "demo-play"}, {"sessionToken", "a\0b"s}}).status, 400);

    EXPECT_EQ(ann.Get("Team/FindTeam/{me}/Te%00am").status, 400);
}

}  // namespace
}  // namespace yumbo::server
