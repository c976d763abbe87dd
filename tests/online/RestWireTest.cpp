// Every REST request as literal text, and what the hub makes of a literal answer to it.

#include "online/OnlineTest.h"
#include "online/rest/KelmServer.h"

namespace yumbo {
namespace {

// Each header brings its own line end. The whole text is compared, so a header that the hub sends
// beyond these fails the row.
std::string Get(std::string target, std::string headers = "") {
    return "GET " + target + " HTTP/1.1\n" + headers + "\n";
}

std::string PostText(std::string target, std::string body) {
    return "POST " + target + " HTTP/1.1\nContent-Type: text/plain\n\n" + body;
}

// The signatures below were worked out with another implementation of HMAC.
std::string PostJson(std::string target, std::string body, std::string signature = "") {
    // Without a signature the line is left out altogether, so an unsigned row also asserts that no
    // Authorization header was sent.
    const std::string authorization = signature.empty() ? "" : "Authorization: " + signature + "\n";
    return "POST " + target + " HTTP/1.1\nContent-Type: application/json\n" + authorization + "\n" + body;
}

// Runs tables of hub calls against the scripted server. The rows of one test share one profile and
// hub, so what a call changes shows in the requests of later rows, and their order matters.
class RestWireTest : public HubTest {
protected:
    struct Row {
        std::function<void()> call;
        std::string request;
        // Sent with both statuses, so only the status tells the refusal from the success.
        std::string answer;
        std::string report;
    };

    // Each row is first refused, which must reach the failure callback unchanged, and then answered.
    void Check(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.request);
            row.call();
            // 202 is a success code in HTTP, but the hub must treat it as a failure. The request
            // is not compared here, as the second pass does that.
            Serve(202, row.answer);
            // The optional number is a value that some failure callbacks get before the status:
            // TryPlayLeague(3) reports "failed 3 202", Authenticate "failed 202".
            EXPECT_THAT(TakeReports(), testing::MatchesRegex("failed( [0-9]+)? 202"));
            row.call();
            EXPECT_EQ(Serve(200, row.answer), row.request);
            EXPECT_EQ(TakeReports(), row.report);
        }
    }

    // For an answer that the success callback must get whole, member for member.
    static Row Echoed(std::function<void()> call, std::string request, std::string answer) {
        // Works because the value is written back as JSON in the same member order and without
        // spaces. A literal that leaves out a member, or puts it elsewhere, would not match.
        return {call, request, answer, "ok " + answer};
    }
};

// The values differ from those of the fixture's profile, 7 coins against 250 and level 8 against
// 31, so a request shows whose data it carries.
const std::string kServerCopy =
    R"({"playerId":1234,"isPowerUpLock":[true,false],"coinCount":7,"powerUpCounts":[1,2],"boostCounts":[3],)"
    R"("levelIndex":8,"leagueLevel":2,"earnStarts":4,"isBoostLock":true,"teamId":-1,"flagId":-1,"playerBan":)"
    R"({"ban":true,"banReason":"r","banType":3,"banDate":"d","unBanDate":"u"},"isSeasonPassActive":true,)"
    R"("levelsMeta":[]})";
const std::string kAuthentication =
    R"({"playerCookie":{"playerId":1234,"avatarName":"Ann","playerUserName":"a@b.c","playerPassword":"cred",)"
    R"("sessionToken":"tok"},"playerServerData":)" +
    kServerCopy + R"(,"groupId":7,"zoneId":"Northland"})";
const std::string kMember = R"({"playerId":5,"name":"Bo","levelIndex":40,"leagueIndex":2,"helps":3})";
const std::string kTeam =
    R"({"teamId":7,"teamName":"Owls","teamDescription":"Hoot","teamRequierLevel":50,"teamFlagId":3,"teamType":1,)"
    R"("teamScore":900,"teamWeeklyHelps":4,"teamMemberCount":12})";

TEST_F(RestWireTest, Account) {
    Check({
        Echoed([&] { Authenticate(); },
               Get("/Authenticate/AutheticateDevice/1.0/3f9c2a7be41d4c08/None",
                   "device: Linux PC\nShopState: 0\nMarketId: None\nGroup:\n"),
               kAuthentication),
        Echoed([&] { UpdateGameData(); },
               PostJson("/GameData/SyncGameData/1.0/tok",
                        R"({"playerId":1234,"isPowerUpLock":[],"coinCount":250,"powerUpCounts":[1,2,3,4,0],)"
                        R"("boostCounts":[5,6,7],"levelIndex":31,"leagueLevel":0,"earnStarts":12,"isBoostLock":false,)"
                        R"("teamId":0,"flagId":0,"playerBan":{"ban":false,"banReason":"","banType":0,"banDate":"",)"
                        R"("unBanDate":""},"isSeasonPassActive":false,"levelsMeta":[]})",
                        "5tnTNJzoVTyzSM72t4PougmPqwyeIo/0xyU7d1AoE3s="),
               kServerCopy),
        {[&] { hub->TryToSigninPlayer("pw", "555", "a@b.c", Ok<std::string, std::string>(), Failed()); },
         PostJson("/Authenticate/Signin/1.0/3f9c2a7be41d4c08/tok",
                  R"({"playerId":1234,"password":"pw","phoneNumber":"555","email":"a@b.c","deviceName":"Linux PC",)"
                  R"("marketId":"None","constacts":[]})"),
         "cred", "ok a@b.c cred"},
        Echoed([&] { Authenticate(); },
               Get("/Authenticate/LoginAuthentication/1.0/a%40b.c", "Pass: cred\nMarketId: None\n"), kAuthentication),
        {[&] { hub->TryToLoginPlayer("a@b.c", "pw", Ok(), Failed()); },
         "POST /Authenticate/Login/1.0/tok HTTP/1.1\nPass: pw\nContent-Type: application/json\n\n"
         R"({"playerId":1234,"email":"a@b.c","deviceId":"3f9c2a7be41d4c08","deviceName":"Linux PC",)"
         R"("zoneId":"New Land","marketId":"None"})",
         kAuthentication, "ok"},
        {[&] { hub->TryToResetPassword("a/b?c#", Ok(), Failed()); },
         Get("/Authenticate/ForgotPassword/1.0/tok/1234/a%2Fb%3Fc%23"), "", "ok"},
        {[&] { hub->TryToLogoutPlayer(Ok(), Failed()); },
         Get("/Authenticate/Logout/1.0/tok/1234/a%40b.c", "Pass: cred\n"), "", "ok"},
    });
    EXPECT_FALSE(profile->HasPlayerId());
    // The device id was part of paths and bodies above, yet no log may show it.
    EXPECT_FALSE(Logged("3f9c2a7be41d4c08"));
}

TEST_F(RestWireTest, PlayerServices) {
    const std::string playerRow =
        R"([{"playerId":5,"playerName":"Bo","levelIndex":9,"leagueIndex":1,"flageId":2,"teamName":"Owls"}])";
    const std::string teamRow = R"([{"id":7,"name":"Owls","value":900,"flageId":3}])";
    // Some callbacks get the caller's own argument and not the answer: ApplyNikeName is answered
    // "Elsewhere" and still reports Zoë. SendCompleteLeague({1, 2, 3, 4}) fills data, _levelScore,
    // startValue and endValue in that order and leaves _levelId and _remainMove at 0.
    Check({
        {[&] { hub->RetriveReferralCode(Ok(), Failed()); }, Get("/Referral/ReferralCode/1.0/tok/1234"), "ABCD2345",
         "ok"},
        Echoed([&] { hub->CheckReferralReward(Ok<ReferralResult>(), Failed()); },
               Get("/Referral/ReferralReward/1.0/tok/1234"), R"({"reward":50,"referralCode":"ABCD2345"})"),
        {[&] { hub->PromotePlayer("WXYZ6789", Ok<std::string>(), Failed()); },
         PostText("/Referral/PromotePlayer/1.0/tok/1234", "WXYZ6789"), "", "ok WXYZ6789"},
        {[&] {
             // World boards come first and local ones second. This answer has only worldItems, so
             // the second list is empty; the team board below has only localItems, so there the
             // first one is.
             hub->TryToGetPlayerBoards(Ok<std::vector<PlayerLeaderboard>, std::vector<PlayerLeaderboard>>(), Failed());
         },
         Get("/Leaderboard/PlayerLeaderboard?version=1.0&guid=tok&playerId=1234&zoneId=New%20Land"),
         R"({"worldItems":)" + playerRow + "}", "ok " + playerRow + " []"},
        {[&] { hub->TryGetWorldTeamBoard(Ok<std::vector<TeamLeaderboard>, std::vector<TeamLeaderboard>>(), Failed()); },
         Get("/Leaderboard/TeamLeaderboard?version=1.0&guid=tok&playerId=1234&zoneId=New%20Land"),
         R"({"localItems":)" + teamRow + "}", "ok [] " + teamRow},
        {[&] { hub->ApplyNikeName("Zoë", 7, Ok<std::string>(), Failed()); },
         PostText("/Authenticate/SetNikeName/1.0/tok/1234?flagId=7&zoneId=New%20Land", "Zoë"), "Elsewhere", "ok Zoë"},
        {[&] { hub->TryToChangeNameAndFlag("Max", 8, Ok<std::string, int>(), Failed()); },
         PostText("/GameData/ChangeName?version=1.0&guid=tok&playerId=1234&flagId=8", "Max"), "", "ok Max 8"},
        {[&] { hub->TryPlayLeague(3, Ok<int, std::string>(), Failed<int>()); }, Get("/League/LeagueData"), "12&1.5&2",
         "ok 3 12&1.5&2"},
        Echoed([&] { hub->SendCompleteLeague({1, 2, 3, 4}, Ok<int>(), Failed()); },
               PostJson("/League/SetLeagueLevel/1.0/tok",
                        R"({"playerId":1234,"leagueLevel":0,"levelIndex":31,"levelMeta":{"data":1,"_levelScore":2,)"
                        R"("startValue":3,"endValue":4,"_levelId":0,"_remainMove":0}})",
                        "2zXTdaFO03RES9GA3KAXaXpeL8PvUg4zIyUTxvBXOkE="),
               "6"),
        {[&] { hub->ContactUs("a@b.c", "Hi", Ok(), Failed()); },
         PostJson("/Support/Feedback/1.0/tok/1234", R"({"email":"a@b.c","content":"Hi","marketId":"None"})"), "", "ok"},
        Echoed([&] { hub->TryToCheckAdsConfig(Ok<AdsServerConfig>(), Failed()); },
               Get("/Configuration/GetAdsConfig/1.0/tok/1234"),
               R"({"enableState":true,"adsItems":[{"itemName":"x","priority":2,"forceShow":true}]})"),
        {[&] { hub->CheckInternetConnection(Ok(), Failed(), {}); }, Get("/probe"), "", "ok"},
    });
    EXPECT_EQ(profile->ReferralCode(), "ABCD2345");
    EXPECT_EQ(profile->PlayerNikeName(), "Max");
    // The answer "Elsewhere" to ApplyNikeName must not become the zone.
    EXPECT_EQ(profile->ZoneId(), "New Land");
    // The fixture starts with 250 coins, so the whole table has cost 150, although each row was
    // called twice.
    EXPECT_EQ(profile->CoinCount(), 100u) << "the refused change of name is free";

    // Takes no failure callback, so it can't go through Check, which waits for a failed report
    // first.
    hub->TryToGetZoneId(Ok<std::string>());
    EXPECT_EQ(Serve(200, R"({"country":"Northland"})"), Get("/json?fields=country"));
    EXPECT_EQ(TakeReports(), "ok Northland");
}

TEST_F(RestWireTest, Teams) {
    const std::string found = R"({"foundTeams":[)" + kTeam + "]}";
    const std::string fullData = R"({"primaryData":)" + kTeam + R"(,"membersData":[)" + kMember + "]}";
    // CheckTeamState passes on 15 while the player has no team, but once team 7 is joined the
    // answer 7 is reported as 0, so the join has to stand between the two. A searched name must
    // stay one path segment: é becomes its two UTF-8 bytes %C3%A9 and the slash %2F, while ".."
    // goes out as it is and is not folded away as a parent folder. TryToCreateTeam is answered 200
    // and must still report a failure.
    Check({
        Echoed([&] { hub->CheckTeamState(Ok<int64_t>(), Failed(), {}); }, Get("/Team/CheckTeamState/1.0/tok/1234"),
               "15"),
        Echoed([&] { hub->TryGetAvailableTeam(Ok<TeamSearchResult>(), Failed()); },
               Get("/Team/AvailableTeam/1.0/tok/1234/31/New%20Land"), found),
        Echoed([&] { hub->SearchTeamByName("..", Ok<TeamSearchResult>(), Failed()); },
               Get("/Team/FindTeam/1.0/tok/1234/.."), found),
        Echoed([&] { hub->SearchTeamByName("é/&%{0}", Ok<TeamSearchResult>(), Failed()); },
               Get("/Team/FindTeam/1.0/tok/1234/%C3%A9%2F%26%25%7B0%7D"), found),
        {[&] { hub->GetTeamMemberInfo(7, Ok<int64_t, std::vector<PlayerTeamMemeber>>(), Failed<int64_t>()); },
         Get("/Team/TeamMemberInfo/1.0/tok/1234/7"), R"({"leaderId":5,"teamMembers":[)" + kMember + "]}",
         "ok 7 [" + kMember + "]"},
        {[&] { hub->GetTeamFullData(7, Ok<int64_t, TeamFullData>(), Failed<int64_t>()); },
         Get("/Team/TeamFullData?version=1.0&guid=tok&playerId=1234&teamId=7"), fullData, "ok 7 " + fullData},
        {[&] { hub->TryJoinToTeam(7, Ok(), Failed()); }, Get("/Team/JoinTeam/1.0/tok/1234/7"), "", "ok"},
        {[&] { hub->CheckTeamState(Ok<int64_t>(), Failed(), {}); }, Get("/Team/CheckTeamState/1.0/tok/1234"), "7",
         "ok 0"},
        {[&] { hub->TryEditTeam(7, "Owls", "Hoot", 1, 50, Ok(), Failed()); },
         PostJson("/Team/UpdateTeamInfo/1.0/tok",
                  R"({"teamName":"Owls","description":"Hoot","teamType":1,"requireLevel":50})"),
         "", "ok"},
        {[&] { hub->TryToCreateTeam("Owls", "Hoot", 3, 50, 1, Ok(), Failed()); },
         PostJson("/Team/CreateTeam/1.0/tok",
                  R"({"playerId":1234,"name":"Owls","description":"Hoot","requireLevel":50,"flagId":3,)"
                  R"("type":1,"zoneId":"New Land"})"),
         "8", "failed 200"},
    });
    // Still the team that was joined: the 8 from the failed creation must not replace it, nor may
    // that creation take coins.
    EXPECT_EQ(profile->TeamId(), 7);
    EXPECT_EQ(profile->CoinCount(), 250u);
    EXPECT_TRUE(team.IsPrivateTeam());

    // Called on KelmServer directly and without callbacks, so the request is all there is to
    // check.
    KelmServer backend(Settings());
    backend.LeaveTeam(1234, "tok");
    EXPECT_EQ(Serve(200, ""), Get("/Team/LeaveTeam/1.0/tok/1234"));
}

TEST_F(RestWireTest, Lives) {
    // Check refuses each of the three calls once, and the 202 is logged as "Accepted". The errors
    // are announced before the calls that cause them.
    for (const char* name : {"AllExtraLives", "NewExtraLives", "SyncUsedLives"}) {
        ExpectError(fmt::format("{} Error : Accepted , PID :1234", name));
    }
    const std::string gift = R"([{"liveId":"b","senderId":5,"senderName":"Bo"}])";
    Check({{[&] { hub->GetAllExtraLives(Ok(), Failed()); },
            PostJson("/Live/AllLives/1.0/tok", R"({"playerId":1234,"usedIds":[],"usedCounts":0})",
                     "ZU83uTf7xfj7+lwj1iSZob31bj2q8uIvF0LdJrqK0YQ="),
            R"({"liveItems":[{"liveId":"a","senderId":5,"senderName":"Bo"}]})", "ok"}});
    // Taking out live "a" counts as using it, so the next body has usedIds ["a"] and usedCounts 1.
    // The body compared is the one sent after the refusal, so a refused call must keep the used
    // ids for the next try.
    profile->RemoveExtraLive(0);
    Check({{[&] { hub->GetNewExtraLives(Ok<std::vector<ExtraLiveData>>(), Failed()); },
            PostJson("/Live/NewLives/1.0/tok", R"({"playerId":1234,"usedIds":["a"],"usedCounts":1})",
                     "ZWP3UxQO/5Oikh8IQKmK4arCx83Fyn3z/oAMKYfYRbE="),
            R"({"liveItems":)" + gift + "}", "ok " + gift}});
    // The 200 above settled "a", so now only "b" is listed and the count is 1 again, not 2.
    profile->RemoveExtraLive(0);
    Check({{[&] { hub->SyncUsedLives(Ok<int>(), Failed()); },
            PostJson("/Live/UseLives/1.0/tok", R"({"playerId":1234,"usedIds":["b"],"usedCounts":1})",
                     "CJiLfKkmj24VOO02vG5aeejImac01DoQquSGHWPyRfk="),
            "", "ok 1"}});
    // The sync reported 1 used live and must then set the count back to 0.
    EXPECT_EQ(profile->UsedExtraLiveCount(), 0);
}

TEST_F(RestWireTest, Tournaments) {
    using enum ETournamentType;
    // The first request carries the time, so the clock is put at the start of 2028. That is 740346
    // days of 864000000000 ticks, or 639658944000000000, and adding 2 to the power of 62, the mark
    // for UTC, gives the 5251344962427387904 below.
    clock.Skip(DateTime::From(2028, 1, 1) - DateTime::UtcNow());
    const std::string query = "?version=1.0&guid=tok&playerId=1234";
    // The types go out as numbers, Star as 0 and Team as 1, and Chest comes back in its report as
    // 2. The 327681 reaches the callback as one number, not split into parts.
    Check({
        Echoed([&] { hub->CheckTournamentState({{Star, 3}, {Team, 2}}, Ok<TournamentStateData>(), Failed()); },
               PostJson("/Tournament/TournamentState" + query + "&time=5251344962427387904",
                        R"([{"Type":0,"Version":3},{"Type":1,"Version":2}])"),
               R"({"crownId":4,"stateItems":[{"type":1,"tournamentId":-12,"remainSecs":3600,"version":2}]})"),
        Echoed([&] { hub->GetTeamTournamentBoard(Ok<TeamTournamentData>(), Failed()); },
               Get("/Tournament/TeamTournament" + query),
               R"({"teams":[{"id":7,"name":"Owls","score":9,"flag":3}],"teamPlayers":[{"id":5,"name":"Bo","score":4}],)"
               R"("reward":20,"rewards":[30,20],"isDone":true,"isRemove":true})"),
        Echoed([&] { hub->GetStarTournamentBoard(Ok<StarTournamentData>(), Failed()); },
               Get("/Tournament/StarTournament" + query),
               R"({"items":[{"id":5,"flagId":2,"name":"Bo","teamName":"Owls","teamId":7,"score":4}],)"
               R"("rewards":[196612],"isDone":true,"isClaim":true,"isRemove":true})"),
        {[&] { hub->TryClaimTournamentReward(Chest, Ok<ETournamentType, int>(), Failed()); },
         Get("/Tournament/ChestTournamentReward" + query), "327681", "ok 2 327681"},
    });
}

}  // namespace
}  // namespace yumbo
