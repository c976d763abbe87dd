// What a request costs is bounded by what it answers, not by what strangers have stored. Every route and every command
// of the team channel is weighed by the work of the statements that it runs (Database::TakeWork), once beside few and
// once beside many of what a stranger can add for nothing: nameless accounts ranked above everyone and known at the
// players' own address, one-member teams in both tournaments, teams whose names hold a common word, applications, chat
// lines, and bars of the team that is applied to, from as many addresses, live and ended. None may cost more than twice
// as much beside many. The crowds are made straight in the store (ServerControls::AddCrowd); everything weighed goes
// over the network, as the game sends it.
#include <algorithm>
#include <functional>
#include <map>

#include <fmt/format.h>

#include "online/api/AccountRecords.h"
#include "online/api/ICompensationModule.h"
#include "online/api/LivesRecords.h"
#include "online/rest/Endpoints.h"
#include "standins/ServerTest.h"
#include "standins/server/api/Router.h"
#include "standins/server/api/TeamChannel.h"

namespace yumbo::server {
namespace {

using namespace testing;
using namespace endpoints;

constexpr int kFew = 100;
constexpr int kMany = 2'000;
constexpr double kMostGrowth = 2;
constexpr const char* kPassword = "hunter22";
constexpr const char* kChannel = "ws";

std::string ForKind(const char* address, const char* kind) {
    return fmt::format(fmt::runtime(address), "{0}", "{1}", "{2}", kind);
}

// The work of each route or command, by its address or method: the most that one request of it took.
using Weights = std::map<std::string, std::int64_t>;

class ServerWorkTest : public ServerTest {
protected:
    void Weigh(const std::string& route, const std::function<void()>& request) {
        Controls().TakeWork();
        request();
        std::int64_t& most = weights[route];
        most = std::max(most, Controls().TakeWork());
    }

    // A command whose answer the sender hears.
    void Command(Peer& sender, const std::string& method, const std::string& data, const std::string& heard) {
        Weigh(method, [&] { EXPECT_THAT(sender.Ask(method, data), StartsWith(heard)) << method; });
    }

    static void Win(const Peer& peer, const std::string& path = "GameData/SyncGameData/{v}") {
        LevelMetaData record = LevelMetaData::Started(40, 20, DateTime::UtcNow());
        record.SetEndLevelData(DateTime::UtcNow(), 1000, 3);
        EXPECT_EQ(peer.PostSigned(path, ToJsonText(PlayerServerData{
                                            .playerId = peer.id, .levelIndex = 41, .levelsMeta = {record}}))
                      .status,
                  200);
    }

    // Fresh players, so that each round finds the same state beside its crowd: Eve has an account, Ann leads a closed
    // team that Bob joins and Cyril applies to, beside bars from as many addresses as the crowd has, and Dee joins and
    // leaves a sample team.
    Weights Round(const std::string& tag, int crowd) {
        weights.clear();
        WeighAccount(tag);
        Peer ann(*server, tag + "Ann");
        Peer bob(*server, tag + "Bob");
        const Peer cy(*server, tag + "Cyril");
        const Peer dee(*server, tag + "Dee");
        std::string teamId;
        Weigh(CREATE_TEAM_URL, [&] { teamId = std::to_string(ann.CreateTeam(kClosedTeamType)); });
        Controls().AddBars(std::stoll(teamId), crowd);
        WeighProgress(ann, bob);
        Weigh(TEAM_STATE_URL, [&] { EXPECT_EQ(ann.Get("Team/CheckTeamState/{me}").body, teamId); });
        Weigh(EDIT_TEAM_URL, [&] {
            EXPECT_EQ(ann.Post("Team/UpdateTeamInfo/{v}", ToJsonText(NewTeamInfo{"Our team", "Hi", 1, 1})).status, 200);
        });
        Weigh(MEMBER_INFO_URL, [&] { EXPECT_EQ(ann.Get("Team/TeamMemberInfo/{me}/" + teamId).status, 200); });
        Weigh(TEAM_FULL_DATA_URL, [&] { EXPECT_EQ(ann.Get("Team/TeamFullData?{q}&teamId=" + teamId).status, 200); });
        Weigh(AVAILABLE_TEAM_URL, [&] { EXPECT_EQ(cy.Get("Team/AvailableTeam/{me}/40/Northland").status, 200); });
        Weigh(FIND_TEAM_URL, [&] { EXPECT_EQ(cy.Get("Team/FindTeam/{me}/Team").status, 200); });
        EXPECT_EQ(dee.Join(kOpenSampleTeam), 200);
        Weigh(LEAVE_TEAM_URL, [&] { EXPECT_EQ(dee.Get("Team/LeaveTeam/{me}").status, 200); });
        WeighModules(ann);

        Weigh(kChannel, [&] { ann.Open(); });
        Weigh(JOIN_TEAM_URL, [&] { EXPECT_EQ(bob.Join(std::stoll(teamId)), 202); });
        EXPECT_THAT(ann.Hear(), StartsWith(JOIN_REQUEST_METHOD));
        Command(ann, ADD_NEW_MEMBER_METHOD, bob.Id(), ADD_NEW_MEMBER_METHOD);
        EXPECT_EQ(cy.Join(std::stoll(teamId)), 202);
        EXPECT_THAT(ann.Hear(), StartsWith(JOIN_REQUEST_METHOD));
        Command(ann, DENY_JOIN_METHOD, cy.Id(), DENY_JOIN_METHOD);
        bob.Open();
        Command(ann, TEXT_MESSAGE_METHOD, "Hello", TEXT_MESSAGE_METHOD);
        bob.SendRaw(ToJsonText(RealTimeMessage{TEXT_MESSAGE_METHOD, "Rude"}));
        const std::string line = ann.Hear();
        const auto said = FromJsonText<ChatMessageData>(line.substr(line.find(' ') + 1));
        Command(ann, REPORT_ABUSE_METHOD, fmt::format("{}&{}", bob.id, said.createTime), REPORT_ABUSE_METHOD);
        bob.SendRaw(ToJsonText(RealTimeMessage{ASK_DONATION_METHOD, ""}));
        EXPECT_THAT(ann.Hear(), StartsWith(ASK_DONATION_METHOD));
        Command(ann, DONATE_MEMBER_METHOD, bob.Id(), DONATE_MEMBER_METHOD);
        Command(ann, ASK_DONATION_METHOD, "", ASK_DONATION_METHOD);
        Command(ann, UPDATE_TEAM_INFO_METHOD, ToJsonText(NewTeamInfo{"Our team", "Ho", 1, 1}), UPDATE_TEAM_INFO_METHOD);

        WeighTournaments(ann, /*isOver=*/false);
        Controls().EndTournaments();
        WeighTournaments(ann, /*isOver=*/true);
        Command(ann, KICK_MEMBER_METHOD, bob.Id(), KICK_MEMBER_METHOD);
        Command(ann, LEAVE_TEAMS_METHOD, "", LEAVE_TEAMS_METHOD);
        return weights;
    }

    void WeighAccount(const std::string& tag) {
        const Peer eve(*server, tag + "Eve");
        const std::string email = tag + "eve%40example.org";
        Weigh(DEVICE_AUTHENTICATION_URL,
              [&] { EXPECT_EQ(eve.Get("Authenticate/AutheticateDevice/1.0/" + tag + "Eve/None").status, 200); });
        std::string credential;
        Weigh(SIGNIN_URL, [&] {
            credential = eve.Post("Authenticate/Signin/1.0/device/" + eve.token,
                                  ToJsonText(PlayerSigninData{eve.id, kPassword, "", tag + "eve@example.org"}))
                             .body;
        });
        Weigh(USER_AUTHENTICATION_URL, [&] {
            EXPECT_EQ(eve.Get("Authenticate/LoginAuthentication/1.0/" + email, {{"Pass", kPassword}}).status, 200);
        });
        Weigh(LOGIN_URL, [&] {
            EXPECT_EQ(eve.Post("Authenticate/Login/{v}", ToJsonText(PlayerLoginData{eve.id, tag + "eve@example.org"}),
                               {{"Pass", credential}})
                          .status,
                      200);
        });
        Weigh(FORGOT_PASS_URL, [&] { EXPECT_EQ(eve.Get("Authenticate/ForgotPassword/{me}/" + email).status, 200); });
        Weigh(LOGOUT_URL,
              [&] { EXPECT_EQ(eve.Get("Authenticate/Logout/{me}/" + email, {{"Pass", credential}}).status, 200); });
    }

    void WeighProgress(const Peer& ann, const Peer& bob) {
        const PlayerUsedLivesData noLives{ann.id, {}};
        Weigh(SYNC_DATA_URL, [&] { Win(ann); });
        Weigh(SET_NIKENAME_URL,
              [&] { EXPECT_EQ(ann.Post("Authenticate/SetNikeName/{me}?flagId=2&zoneId=", "Ann").body, "Northland"); });
        Weigh(CHANGE_NAME_URL, [&] { EXPECT_EQ(ann.Post("GameData/ChangeName?{q}&flagId=3", "Anna").status, 200); });
        int lastLevel = 0;
        Weigh(LEAGUE_DATA_URL, [&] { lastLevel = std::stoi(ann.Get("League/LeagueData").body); });
        Weigh(LEAGUE_COMPLETE_URL, [&] {
            EXPECT_EQ(
                ann.PostSigned("League/SetLeagueLevel/{v}", ToJsonText(PlayerLeagueData{ann.id, 1, lastLevel + 1, {}}))
                    .status,
                200);
        });
        for (const auto& [route, path] :
             {std::pair{ALL_LIVES_URL, "Live/AllLives/{v}"}, std::pair{NEW_LIVES_URL, "Live/NewLives/{v}"},
              std::pair{USE_LIVES_URL, "Live/UseLives/{v}"}}) {
            Weigh(route, [&] { EXPECT_EQ(ann.PostSigned(path, ToJsonText(noLives)).status, 200); });
        }

        std::string code;
        Weigh(REFERRAL_CODE_URL, [&] { code = ann.Get("Referral/ReferralCode/{me}").body; });
        Weigh(PROMOTE_URL, [&] { EXPECT_EQ(bob.Post("Referral/PromotePlayer/{me}", code).status, 200); });
        Weigh(REFERRAL_REWARD_URL, [&] { EXPECT_EQ(ann.Get("Referral/ReferralReward/{me}").status, 200); });
        Weigh(PLAYERS_LEADERBOARD_URL,
              [&] { EXPECT_EQ(ann.Get("Leaderboard/PlayerLeaderboard?{q}&zoneId=").status, 200); });
        Weigh(TEAMS_LEADERBOARD_URL,
              [&] { EXPECT_EQ(ann.Get("Leaderboard/TeamLeaderboard?{q}&zoneId=").status, 200); });
        Weigh(FEEDBACK_URL, [&] {
            EXPECT_EQ(ann.Post("Support/Feedback/{me}", ToJsonText(PlayerFeedback{"ann@example.org", "Hi"})).status,
                      200);
        });
        Weigh(ADS_CONFIG_URL, [&] { EXPECT_EQ(ann.Get("Configuration/GetAdsConfig/{me}").status, 200); });
        Weigh("probe", [&] { EXPECT_EQ(ann.Get("probe").status, 200); });
        Weigh("json", [&] { EXPECT_EQ(ann.Get("json").status, 200); });
    }

    // Once over, a claim ranks the tournament's teams or players, and settles it, after which the boards are shut.
    void WeighTournaments(const Peer& ann, bool isOver) {
        Weigh(TOURNAMENT_STATE_URL, [&] {
            EXPECT_EQ(ann.Post("Tournament/TournamentState?{q}&time=" + std::to_string(DateTime::UtcNow().ToBinary()),
                               R"([{"Type":0,"Version":1},{"Type":1,"Version":1}])")
                          .status,
                      200);
        });
        for (const char* kind : {"Star", "Team"}) {
            if (isOver) continue;
            Weigh(ForKind(TOURNAMENT_BOARD_URL, kind),
                  [&] { EXPECT_EQ(ann.Get(fmt::format("Tournament/{}Tournament?{{q}}", kind)).status, 200); });
        }
        for (const char* kind : {"Star", "Team", "Chest"}) {
            Weigh(ForKind(TOURNAMENT_REWARD_URL, kind),
                  [&] { EXPECT_EQ(ann.Get(fmt::format("Tournament/{}TournamentReward?{{q}}", kind)).status, 200); });
        }
    }

    void WeighModules(const Peer& ann) {
        HttpHeaders headers = ann.ModuleHeaders();
        Weigh("api/events", [&] { EXPECT_EQ(ann.Get("api/events", headers).status, 200); });
        Weigh("api/events/progress", [&] { EXPECT_EQ(ann.Post("api/events/progress", "[]", headers).status, 200); });
        headers.emplace_back("isSeasonPassActive", "True");
        Weigh("api/events/season-pass", [&] { EXPECT_EQ(ann.Get("api/events/season-pass", headers).status, 200); });
        Controls().GrantCompensation(ann.id, "coins");
        std::string id;
        Weigh("api/compensations", [&] {
            id = FromJsonText<std::vector<CompensationData>>(ann.Get("api/compensations", headers).body).at(0).Id;
        });
        Weigh("api/compensations/response", [&] {
            EXPECT_EQ(ann.Post("api/compensations/response", ToJsonText(CompensationResponse{id}), headers).status,
                      200);
        });
    }

    Weights weights;
};

TEST_F(ServerWorkTest, NoRequestCostsMoreBesideManyStrangers) {
    Controls().AddCrowd(kFew, kFew);
    const Weights few = Round("A", kFew);
    Controls().AddCrowd(kMany, kMany);
    const Weights many = Round("B", kMany);

    std::vector<std::string> everything = {kChannel};
    for (const auto area :
         {AccountRoutes, ProgressRoutes, PlayerServiceRoutes, TeamRoutes, TournamentRoutes, ModuleRoutes}) {
        for (const Route& route : area()) everything.push_back(route.address);
    }
    for (const std::string_view method : channel::Methods()) everything.emplace_back(method);
    for (const std::string& route : everything) {
        ASSERT_TRUE(few.contains(route) && many.contains(route)) << route << " is not weighed";
        const double growth = static_cast<double>(many.at(route)) / std::max<std::int64_t>(few.at(route), 1);
        fmt::print("{:>9} {:>9} {:>7.2f}  {}\n", few.at(route), many.at(route), growth, route);
        EXPECT_LE(growth, kMostGrowth) << route << ": " << few.at(route) << " beside few, " << many.at(route)
                                       << " beside many";
    }
}

}  // namespace
}  // namespace yumbo::server
