// The calendar, event progress, compensations and tournaments.
#include <fmt/format.h>

#include "engine/scene/Assets.h"
#include "market/api/Product.h"
#include "online/api/ICompensationModule.h"
#include "standins/ServerTest.h"

namespace yumbo::server {
namespace {

using namespace testing;
using enum ETournamentType;

// Drives a running server through its HTTP interface, as players' devices would, and checks the
// answers on live events, saved progress, gifts and the two kinds of tournament. Requests go out
// through a Peer, while Controls() sets up what a player cannot: chosen events, crowds, stars, an
// ended tournament. Time moves by Skip, in seconds, and the expectations depend on it, so the
// order of wins, skips and reads within a test matters. Several reads also change what the next
// one returns, claiming a reward above all.
constexpr double kHour = 3600;

class ServerEventsTest : public ServerTest {
protected:
    // Asks the server anew on each call, so the result follows both Skip and a change of chosen
    // events.
    Json Definitions() { return json::Parse(ann.Get("api/events", ann.ModuleHeaders()).body); }
    static DateTime TimeOf(const Json& event, const char* name) { return FromJson<DateTime>(event.at(name)); }

    // The default time is evaluated at each call, so it keeps up with Skip. Passing another time
    // plays a device whose clock is off. Both tournament types are asked for in one request, which
    // State relies on.
    HttpAnswer AskState(const Peer& peer, DateTime time = DateTime::UtcNow()) {
        return peer.Post("Tournament/TournamentState?{q}&time=" + std::to_string(time.ToBinary()),
                         R"([{"Type":0,"Version":1},{"Type":1,"Version":1}])");
    }
    // Picks the item by position, so the answer must list the types in the order of their enum
    // values. A shorter list makes at() throw.
    TournamentStateItem State(const Peer& peer, ETournamentType type) {
        return FromJsonText<TournamentStateData>(AskState(peer).body).stateItems.at(static_cast<int>(type));
    }
    // The record is built from the current time alone, so two calls with the same stars and no
    // Skip between them send identical records. The answer is dropped: a refused win shows up only
    // in later checks of the score.
    static void Win(const Peer& peer, int stars) {
        LevelMetaData record = LevelMetaData::Started(40, 20, DateTime::UtcNow());
        record.SetEndLevelData(DateTime::UtcNow(), 1000, stars);
        const PlayerServerData progress{.playerId = peer.id, .levelIndex = 41, .levelsMeta = {record}};
        peer.PostSigned("GameData/SyncGameData/{v}", ToJsonText(progress));
    }

    // Initialised right after the base class, so ServerTest must have created the server in its
    // constructor; SetUp would be too late.
    Peer ann{*server, "Ann"};
};

TEST_F(ServerEventsTest, TheCalendarAlwaysHasEventsAndARunKeepsItsId) {
    // Indexed by DayOfWeek(), so Sunday has to stay first.
    const std::array<std::string, 7> weekdays{"ComboSunday",   "RocketMonday", "FirstTryTuesday",  "BombWednesday",
                                              "MovesThursday", "DiscoFriday",  "ThreeStarSaturday"};
    // The first definition seen for each Id, kept for the whole walk.
    std::map<std::string, Json> runs;
    // Seven hours do not divide a day, so the time of day shifts with each step: 24 steps make
    // exactly one week and touch every hour of the day once. 200 steps cover a little over eight
    // weeks.
    for (int step = 0; step < 200; ++step, Skip(7 * kHour)) {
        const DateTime now = DateTime::UtcNow();
        std::set<std::string> names;
        std::vector<std::string> active;
        for (const Json& event : Definitions()) {
            const std::string name = event.at("Name");
            names.insert(name);
            ASSERT_GT(TimeOf(event, "ExpireTime"), now) << name;
            // emplace leaves an existing entry alone, so this compares with the first sighting of
            // the Id. A run whose times or contents changed later, or two runs sharing an Id,
            // would fail here.
            ASSERT_EQ(runs.emplace(event.at("Id"), event).first->second, event);
            // The end is exclusive: an event ending exactly now no longer counts as active.
            if (TimeOf(event, "StartTime") <= now && now < TimeOf(event, "EndTime")) active.push_back(name);
        }
        ASSERT_THAT(names, SizeIs(11));
        ASSERT_THAT(active, AllOf(Contains(weekdays[now.DayOfWeek()]), SizeIs(Ge(3)))) << now.ToIso();
    }
}

// The event's screen shows its own copy of a product, but the catalogue's is charged and paid.
TEST_F(ServerEventsTest, EveryProductOnOfferIsAsInTheCatalogue) {
    const Json market = json::Parse(*Assets::Load<std::string>(Assets::kResources, "MarketData"));
    const auto catalogue = FromJson<std::vector<Product>>(market.at("_defaultProducts"));
    for (int run = 0; run < 4; ++run) {
        Controls().ChooseEvents({{.name = "SeasonPass", .run = run},
                                 {.name = "SpecialOffer", .run = run},
                                 {.name = "KittyBank", .run = run}});
        for (const Json& event : Definitions()) {
            // An event carries either a list of products or a single one; the single one is
            // wrapped so that both take the same path.
            const Json offers = event.contains("Products") ? event.at("Products") : Json::array({event.at("Product")});
            for (const Product& offer : FromJson<std::vector<Product>>(offers)) {
                const auto listed = std::ranges::find(catalogue, offer.Id, &Product::Id);
                // Must stop the test on failure, since the next lines dereference the iterator.
                ASSERT_NE(listed, catalogue.end()) << offer.Id;
                EXPECT_EQ(listed->Price, offer.Price) << offer.Id;
                EXPECT_EQ(ToJsonText(listed->Rewards), ToJsonText(offer.Rewards)) << offer.Id;
            }
        }
    }
}

TEST_F(ServerEventsTest, ChosenEventsReplaceTheCalendar) {
    Controls().ChooseEvents({{"KittyBank", EventPhase::Preview}, {"DiscoFriday", EventPhase::Ended}});
    // The choice has to outlive the server process object, so it is read back only after a
    // restart.
    RestartServer();
    const Json chosen = Definitions();
    ASSERT_EQ(chosen.size(), 2u);
    // Exact equality works because the clock stands still between choosing and checking, even
    // across the restart.
    EXPECT_EQ(TimeOf(chosen[0], "PreviewTime"), DateTime::UtcNow());
    EXPECT_GT(TimeOf(chosen[0], "StartTime"), DateTime::UtcNow());
    EXPECT_EQ(TimeOf(chosen[1], "EndTime"), DateTime::UtcNow());
    EXPECT_THROW(Controls().ChooseEvents({{"Picnic"}}), std::invalid_argument);
    Controls().FollowCalendar();
    EXPECT_EQ(Definitions().size(), 11u);
}

TEST_F(ServerEventsTest, HigherProgressWinsAndATieGoesToTheDevice) {
    const auto record = [](const char* run, int progress, const char* state) {
        // RewardsState is a string that itself holds JSON, hence the escaped quotes; doubled
        // braces are fmt's way to print one. The answers are compared as text, so key order and
        // spacing count too.
        return fmt::format(R"([{{"Id":"{}","Name":"SeasonPass","Progress":{},"RewardsState":"{{\"Free\":[{}]}}"}}])",
                           run, progress, state);
    };
    const auto merge = [](const Peer& peer, const std::string& body) {
        return peer.Post("api/events/progress", body, peer.ModuleHeaders()).body;
    };
    EXPECT_EQ(merge(ann, record("a", 5, "1")), record("a", 5, "1"));
    // Equal progress with another state: the record just sent replaces the stored one.
    EXPECT_EQ(merge(ann, record("a", 5, "2")), record("a", 5, "2"));
    // Another run starts from its own zero, and the answer holds just the run that was sent. Run
    // "a" is untouched, as the last check shows.
    EXPECT_EQ(merge(ann, record("b", 0, "0")), record("b", 0, "0"));
    EXPECT_EQ(merge(Peer(*server, "Bob"), record("a", 0, "0")), record("a", 0, "0"));
    // 4 is below the stored 5, so the stored record comes back whole, with state "2" from the tie
    // and not the "1" sent here.
    EXPECT_EQ(merge(ann, record("a", 4, "1")), record("a", 5, "2"));
}

// What the game writes: its own kinds of event, each record a few hundred bytes at most.
TEST_F(ServerEventsTest, OnlyRecordsOfTheGamesOwnKindsAndSizeAreKept) {
    const auto record = [](const std::string& name, const std::string& run, std::size_t padding) {
        return Json{{"Id", run}, {"Name", name}, {"Progress", 1}, {"RewardsState", std::string(padding, '0')}};
    };
    const auto merge = [&](const Json& records) {
        return ann.Post("api/events/progress", json::Print(records), ann.ModuleHeaders()).status;
    };
    // The pairs sit on both sides of each limit: a run id of 64 characters passes and 65 fails,
    // padding of 3000 passes and 5000 fails. Names are matched by case.
    const std::pair<Json, int> cases[] = {
        {record("SeasonPass", "run", 3000), 200},
        {record("ComboSunday", std::string(64, 'r'), 0), 200},
        {record("Anything", "run", 0), 400},
        {record("seasonpass", "run", 0), 400},
        {record("SeasonPass", std::string(65, 'r'), 0), 400},
        {record("SeasonPass", "run", 5000), 400},
    };
    for (const auto& [sent, status] : cases) EXPECT_EQ(merge(Json::array({sent})), status) << json::Print(sent);

    // As many of the largest as a player may keep, again and again.
    for (int batch = 0; batch < 10; ++batch) {
        Json records = Json::array();
        for (int run = 0; run < 32; ++run)
            records.push_back(record("KittyBank", fmt::format("{}-{}", batch, run), 3900));
        EXPECT_EQ(merge(records), 200);
    }
    // Closing the server first lets the size include whatever it writes on the way out. No request
    // may follow.
    server.reset();
    EXPECT_LT(std::filesystem::file_size(options.dataFolder / "server.db"), 1u << 20);
}

TEST_F(ServerEventsTest, ACompensationIsSettledOnceAndOnlyByItsOwnPlayer) {
    const Peer bob(*server, "Bob");
    const auto list = [&](const Peer& peer, const HttpHeaders& headers) {
        return FromJsonText<std::vector<CompensationData>>(peer.Get("api/compensations", headers).body);
    };
    const auto settle = [&](const Peer& peer, const HttpHeaders& headers, const std::string& id) {
        return peer.Post("api/compensations/response", ToJsonText(CompensationResponse{id}), headers).status;
    };
    Controls().GrantCompensation(ann.id, "first");
    Controls().GrantCompensation(ann.id, "second");
    // Takes the oldest grant, which relies on the list keeping the order of granting.
    const std::string annsFirst = list(ann, ann.ModuleHeaders()).at(0).Id;

    // Bob holds the module key and his own session, and knows Ann's id and her compensation's.
    HttpHeaders bobAsAnn = bob.ModuleHeaders();
    // Relies on the player id being the third of the module headers; a new header placed before it
    // would make this replace the wrong value.
    bobAsAnn[2].second = ann.Id();
    const HttpHeaders keyAlone{{"x-api-key", "demo-play"}, {"playerId", ann.Id()}};
    for (const HttpHeaders& headers : {bobAsAnn, keyAlone}) {
        EXPECT_EQ(bob.Get("api/compensations", headers).status, 401);
        EXPECT_EQ(settle(bob, headers, annsFirst), 401);
    }
    EXPECT_THAT(list(bob, bob.ModuleHeaders()), IsEmpty());
    // With his own headers Bob is known, but the id is not among his, so he gets the same answer
    // as for one already settled. The 200 that follows shows his tries did not use it up.
    EXPECT_EQ(settle(bob, bob.ModuleHeaders(), annsFirst), 410);

    EXPECT_EQ(settle(ann, ann.ModuleHeaders(), annsFirst), 200);
    EXPECT_EQ(settle(ann, ann.ModuleHeaders(), annsFirst), 410);
    EXPECT_THAT(list(ann, ann.ModuleHeaders()), ElementsAre(Field(&CompensationData::ProductId, "second")));
}

TEST_F(ServerEventsTest, AWinEntersTheTournamentsAndCountsOnce) {
    // A device clock an hour behind is turned down with a conflict.
    EXPECT_EQ(AskState(ann, DateTime::UtcNow().AddHours(-1)).status, 409);
    // The sign of tournamentId tells the state: 0 without a team, negative when the player could
    // enter but has not, positive once entered.
    EXPECT_EQ(State(ann, Team).tournamentId, 0);
    ann.Join(kOpenSampleTeam);
    for (const auto type : {Star, Team}) EXPECT_LT(State(ann, type).tournamentId, 0);
    EXPECT_EQ(ann.Get("Tournament/StarTournament?{q}").status, 204);

    Win(ann, 3);
    Win(ann, 3);  // The same record again, as after a lost answer.
    // Moves the clock so that the next win is a new record. The score becomes 3 + 2 = 5; counting
    // the repeat would give 8.
    Skip(60);
    Win(ann, 2);
    for (const auto type : {Star, Team}) EXPECT_GT(State(ann, type).tournamentId, 0);
    const auto isAnnWithFive = Truly([&](const auto& row) { return row.id == ann.id && row.score == 5; });
    const auto stars = ann.Read<StarTournamentData>("Tournament/StarTournament?{q}");
    EXPECT_THAT(stars.items, AllOf(Contains(isAnnWithFive), SizeIs(AllOf(Ge(10), Le(55)))));
    const auto teams = ann.Read<TeamTournamentData>("Tournament/TeamTournament?{q}");
    EXPECT_THAT(teams.teamPlayers, Contains(isAnnWithFive));
    EXPECT_EQ(ann.Get("Tournament/StarTournamentReward?{q}").body, "0");

    ann.Get("Team/LeaveTeam/{me}");
    EXPECT_EQ(ann.Get("Tournament/TeamTournament?{q}").status, 204);
    // Stops one second short of the end that remainSecs gives; the board must already report
    // itself done there.
    Skip(State(ann, Star).remainSecs - 1);
    EXPECT_TRUE(ann.Read<StarTournamentData>("Tournament/StarTournament?{q}").isDone);
}

// The boards show only the best of a crowd, ranked by its stars, and the caller's own row last when it is not among
// them. A member who leaves takes their stars from the team.
TEST_F(ServerEventsTest, TheBoardsShowTheBestOfACrowdAndTheCallerLast) {
    constexpr int kCrowd = 60;
    Controls().AddCrowd(0, kCrowd);
    std::vector<int> crowdStars;  // As AddCrowd gives them, best first.
    // Teams 0 to 39 give 1 to 40 stars, and teams 40 to 59 give 1 to 20 again, so the low scores
    // come in pairs.
    for (int team = 0; team < kCrowd; ++team) crowdStars.push_back(1 + team % 40);
    std::ranges::sort(crowdStars, std::greater());
    // The last row is the caller's and is left out of the ranking check. Rows not named "Crowd"
    // may stand in between, so the crowd's rows are compared with an equally long head of
    // crowdStars. The ASSERT leaves just this lambda, but protects back() from an empty board.
    const auto expectBest = [&](const auto& rows, std::size_t size, std::int64_t lastId) {
        ASSERT_EQ(rows.size(), size);
        EXPECT_EQ(rows.back().id, lastId);
        std::vector<int> shown;
        for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
            if (rows[row].name.starts_with("Crowd")) shown.push_back(rows[row].score);
            if (row > 0) EXPECT_GE(rows[row - 1].score, rows[row].score) << row;
        }
        EXPECT_THAT(shown, ElementsAreArray(std::span(crowdStars).first(shown.size())));
    };

    const Peer bob(*server, "Bob");
    const std::int64_t teamId = ann.CreateTeam(kOpenTeamType);
    // One star keeps Ann below the best 49 of the crowd, the lowest of whom has 6, so her row can
    // only be the appended one.
    for (const auto type : {Star, Team}) Controls().AddTournamentStars(ann.id, type, 1);
    expectBest(ann.Read<StarTournamentData>("Tournament/StarTournament?{q}").items, 50, ann.id);
    expectBest(ann.Read<TeamTournamentData>("Tournament/TeamTournament?{q}").teams, 10, teamId);

    ASSERT_EQ(bob.Join(teamId), 200);
    Controls().AddTournamentStars(bob.id, Team, 1000);
    const auto led = ann.Read<TeamTournamentData>("Tournament/TeamTournament?{q}");
    // Bob's 1000 and Ann's 1 add up to 1001 and put the team first; once he leaves, it drops back
    // to the last row.
    EXPECT_TRUE(led.teams.at(0).id == teamId && led.teams.at(0).score == 1001);
    ASSERT_EQ(bob.Get("Team/LeaveTeam/{me}").status, 200);
    expectBest(ann.Read<TeamTournamentData>("Tournament/TeamTournament?{q}").teams, 10, teamId);
}

TEST_F(ServerEventsTest, PrizesWaitAndArePaidOnceAndTheUnrewardedAreLetGo) {
    const Peer bob(*server, "Bob");
    ann.CreateTeam(kOpenTeamType);
    bob.CreateTeam(kOpenTeamType);
    Skip(30 * kHour);
    for (const auto type : {Star, Team}) {
        Controls().AddTournamentStars(ann.id, type, 500);
        Controls().AddTournamentStars(bob.id, type, 0);
    }
    Controls().EndTournaments();
    Skip(500 * kHour);
    // A win long after the end must not change the result: Ann's score is still 500 below, and she
    // has entered no new tournament at the end of the test.
    Win(ann, 3);

    EXPECT_EQ(State(ann, Star).remainSecs, 0);
    const auto won = ann.Read<StarTournamentData>("Tournament/StarTournament?{q}");
    EXPECT_TRUE(won.isDone && won.isRemove && !won.isClaim);
    EXPECT_EQ(won.items.at(0).score, 500);
    EXPECT_EQ(ann.Read<TeamTournamentData>("Tournament/TeamTournament?{q}").reward, 300);
    // The amount packs two numbers, 50 above the low sixteen bits and 1 within them: 3276801. The
    // second claim further down gets "0".
    EXPECT_EQ(ann.Get("Tournament/StarTournamentReward?{q}").body, std::to_string(50 * 65536 + 1));
    EXPECT_EQ(ann.Get("Tournament/TeamTournamentReward?{q}").body, "300");
    EXPECT_EQ(ann.Get("Tournament/StarTournamentReward?{q}").body, "0");
    EXPECT_EQ(ann.Get("Tournament/TeamTournamentReward?{q}").body, "0");

    // Bob scored 0, so there is nothing to claim and isClaim is already set. He never asks for a
    // reward; reading both boards is enough for his state to turn negative below.
    const auto lost = bob.Read<StarTournamentData>("Tournament/StarTournament?{q}");
    EXPECT_TRUE(lost.isDone && lost.isRemove && lost.isClaim);
    const auto teams = bob.Read<TeamTournamentData>("Tournament/TeamTournament?{q}");
    EXPECT_TRUE(teams.isRemove && teams.reward == 0);
    EXPECT_THAT(teams.teams,
                AllOf(SizeIs(10), Contains(Field(&TeamTournamentItem::id, Controls().CopyOf(bob.id).teamId))));
    for (const auto type : {Star, Team}) {
        EXPECT_LT(State(ann, type).tournamentId, 0);
        EXPECT_LT(State(bob, type).tournamentId, 0);
    }
}

}  // namespace
}  // namespace yumbo::server
