// What the hub does beyond the plain course of a request: odd answers, resets, and effects on the profile.

#include "online/OnlineTest.h"

namespace yumbo {
namespace {

using enum ETypeEvent;

TEST_F(HubTest, NonsenseAnswersFailWith417AndLeaveTheProfileAlone) {
    for (const char* error : {"Exception in Authentication  : ", "Login failed", "ReferralResult json",
                              "LocalPlayerBoard : ", "Parsing teamid has exception : ", "AllExtraLives Error : "})
        ExpectError(error);
    const std::vector<std::function<void()>> calls = {
        [&] { Authenticate(); },
        [&] { hub->TryToLoginPlayer("a@b.c", "pw", Ok(), Failed()); },
        [&] { hub->CheckReferralReward(Ok<ReferralResult>(), Failed()); },
        [&] { hub->TryToGetPlayerBoards({}, Failed()); },
        [&] { hub->SendCompleteLeague({}, Ok<int>(), Failed()); },
        [&] { hub->TryToCreateTeam("Owls", "", 0, 0, 0, Ok(), Failed()); },
        [&] { hub->CheckTeamState(Ok<int64_t>(), Failed(), {}); },
        [&] { hub->GetTeamMemberInfo(7, {}, Failed<int64_t>()); },
        [&] { hub->GetTeamFullData(7, {}, Failed<int64_t>()); },
        [&] { hub->GetAllExtraLives(Ok(), Failed()); },
        [&] { hub->GetTeamTournamentBoard({}, Failed()); },
        [&] { hub->GetStarTournamentBoard({}, Failed()); },
        [&] { hub->TryClaimTournamentReward(ETournamentType::Star, {}, Failed()); },
    };
    // An empty body, markup, a bare null, a number with a tail, one of twenty digits that
    // overflows 64 bits, and brackets nested 9999 deep, which could exhaust the stack of a reader
    // that calls itself for each level.
    const std::vector<std::string> answers = {
        "", "<html>", "null", "12x", "99999999999999999999", std::string(9999, '[')};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        for (const std::string& answer : answers) {
            calls[i]();
            Serve(200, answer);
            // 13 calls with 6 answers make 78 rounds. The pattern has to match the whole text, so
            // a second report in a round would fail too; the 7 is the team id that two of the
            // calls hand to their failure callback.
            EXPECT_THAT(TakeReports(), testing::MatchesRegex("failed( 7)? 417")) << i << ": " << answer.substr(0, 20);
        }
    }
    EXPECT_FALSE(hub->IsPlayerAuthenticted());
    EXPECT_EQ(profile->CoinCount(), 250u);
    EXPECT_FALSE(profile->IsTeamMember());
}

TEST_F(HubTest, ReadableButOddAnswers) {
    struct Case {
        std::function<void()> call;
        const char* answer;
        const char* reportStart;
    };
    const auto askForTeam = [&] { hub->GetTeamFullData(7, {}, Failed<int64_t>()); };
    // Being readable is not enough: a team answer must carry the id that was asked for, so 8 fails
    // for 7, and a login answered with an empty object ends in 406. A blank body, in contrast,
    // counts as default data for UpdateGameData and CheckTournamentState. Successes print whole
    // objects, hence only the start is compared.
    for (const auto& [call, answer, reportStart] : std::vector<Case>{
             {askForTeam, R"({"primaryData":{"teamId":0}})", "failed 7 500"},
             {askForTeam, R"({"primaryData":{"teamId":8}})", "failed 7 417"},
             {[&] { hub->GetTeamMemberInfo(7, {}, Failed<int64_t>()); }, R"({"leaderId":5})", "failed 7 417"},
             {[&] { hub->TryToLoginPlayer("a@b.c", "pw", Ok(), Failed()); }, "{}", "failed 406"},
             {[&] { UpdateGameData(); }, "  ", R"(ok {"playerId":0,)"},
             {[&] { UpdateGameData(); }, R"({"coinCount":"many"})", "failed 417"},
             {[&] { hub->CheckTournamentState({}, Ok<TournamentStateData>(), Failed()); }, "", R"(ok {"crownId":0,)"},
         }) {
        call();
        Serve(200, answer);
        EXPECT_THAT(TakeReports(), testing::StartsWith(reportStart));
    }
}

TEST_F(HubTest, SomeOperationsNeedNoRequest) {
    ExpectError("not implemented");
    // With a code stored, RetriveReferralCode succeeds from the profile; once CleanPlayerCookie
    // has run, the same call fails with 401.
    profile->SetReferralCode("ABCD2345");
    hub->RetriveReferralCode(Ok(), Failed());
    hub->SyncUsedLives(Ok<int>(), Failed());
    hub->TryToSyncRemoteConfigs(Ok<ZoneResult>(), Failed());
    profile->CleanPlayerCookie();
    hub->RetriveReferralCode(Ok(), Failed());
    EXPECT_EQ(reports, "ok; failed 417; failed 401");
    EXPECT_FALSE(server.IsCalled());
}

TEST_F(HubTest, DeviceAuthenticationRunsOnceUntilReset) {
    Authenticate();
    Serve(200, "{}");
    TakeReports();
    Authenticate();
    EXPECT_FALSE(server.IsCalled());

    hub->ResetAuthentication();
    profile->SetABTestTag(0);
    Authenticate();
    // Serve hands back the request it answered. A tag of 0 is a value in its own right and must be
    // sent, not left out.
    EXPECT_THAT(Serve(200, "{}"), testing::HasSubstr("Group: 0\n"));
}

TEST_F(HubTest, AnUnreadableStoredLoginIsLoggedWithoutItsSecrets) {
    ExpectError("AuthenticationResult json Deserialize has exception : ");
    Events().BroadcastEvent<std::string, std::string>(OnPlayerSignin, "a@b.c", "hunter2");
    Authenticate();
    Serve(200, R"({"playerCookie":{"playerPassword":"hunter2)");
    EXPECT_EQ(TakeReports(), "failed 417");
    // The password was in the sign-in event and in the broken answer; an error that quoted its
    // input would put it into the log.
    EXPECT_FALSE(Logged("hunter2"));
}

TEST_F(HubTest, AResetDropsOnlyGuardedAnswers) {
    UpdateGameData();
    hub->TryJoinToTeam(7, Ok(), Failed());
    hub->CheckInternetConnection(Ok(), Failed(), {});
    hub->TryPlayLeague(1, Ok<int, std::string>(), {});
    EXPECT_TRUE(hub->ResetServices().IsDone());
    // The four requests still reach the server after the reset and have to be served. Only
    // TryPlayLeague reports; the answers for game data, team and probe are dropped, and the join
    // leaves no mark on the profile.
    for (int i = 0; i < 4; ++i) Serve(200, "{}");
    RunFrames(3);
    EXPECT_EQ(TakeReports(), "ok 1 {}");
    EXPECT_FALSE(profile->IsTeamMember());

    // The reset applies to requests already under way: a new join goes through, and an empty
    // answer is enough for it.
    hub->TryJoinToTeam(7, Ok(), Failed());
    Serve(200, "");
    EXPECT_EQ(TakeReports(), "ok");
}

TEST_F(HubTest, CreatingATeamCostsCoinsAndIsAnnounced) {
    NoteEvent(OnJoinToPublicTeam, "joined");
    NoteEvent<std::string, int, std::string, std::string>(OnCurrencyChange, "currency");
    hub->TryToCreateTeam("Owls", "", 0, 0, 0, Ok(), Failed());
    // The answer is the new team's id, 8; the price of 100 leaves 150 of the 250 coins.
    Serve(200, "8");
    EXPECT_EQ(TakeReports(), "ok; joined; currency Coin -100 Cost CreateTeam");
    EXPECT_EQ(profile->CoinCount(), 150u);
    EXPECT_EQ(profile->TeamId(), 8);
}

TEST_F(HubTest, ALifeSpentDuringARequestWaitsForTheNext) {
    profile->SetAllExtraLives(std::vector<ExtraLiveData>{{"a", 5, "Bo"}, {"b", 5, "Bo"}, {"c", 5, "Bo"}});
    // This life is spent before the request and the next one during it. The answer may clear only
    // the first; the second must stay listed so that a later request can send it.
    profile->RemoveExtraLive(0);
    hub->GetAllExtraLives(Ok(), Failed());
    // Read before the removal, after which index 0 no longer holds this life.
    const std::string spentMeanwhile = profile->LiveItems()[0].liveId;
    profile->RemoveExtraLive(0);
    Serve(200, R"({"liveItems":[]})");
    EXPECT_EQ(TakeReports(), "ok");
    EXPECT_EQ(profile->UsedLiveIds(), std::vector{spentMeanwhile});
    EXPECT_EQ(profile->LiveCounts(), 1) << "an empty list keeps the stored lives";
}

TEST_F(HubTest, ASuccessCallbackThatThrowsEndsIn417AndOneWhoseOwnerIsGoneIsSkipped) {
    ExpectError("broken screen");
    // The exception does not escape into the frame loop: it is logged, and the failure callback
    // runs with 417.
    hub->SearchTeamByName("x", Bind(this, [](TeamSearchResult) { throw std::runtime_error("broken screen"); }),
                          Failed());
    Serve(200, "{}");
    EXPECT_EQ(TakeReports(), "failed 417");

    auto screen = std::make_unique<Object>();
    hub->SearchTeamByName("x", Bind(screen.get(), [](TeamSearchResult) { ADD_FAILURE(); }), Failed());
    // With the owner gone neither callback may run: ADD_FAILURE would fail the test, and Failed
    // would leave a report.
    screen.reset();
    Serve(200, "{}");
    RunFrames(3);
    EXPECT_EQ(reports, "");
}

TEST_F(HubTest, ALineBreakInAHeaderIsRefused) {
    ExpectError("line break");
    // The password is sent in a header, where its line break would begin a header of its own, so
    // the request is refused before anything reaches the server.
    hub->TryToLoginPlayer("a@b.c", "pw\r\nEvil: 1", Ok(), Failed());
    EXPECT_EQ(TakeReports(), "failed 417");
    EXPECT_FALSE(server.IsCalled());
}

TEST_F(HubTest, ACancelledProbeReportsFailuresButNoAnswer) {
    std::stop_source cancellation;
    // The token is cancelled from the start, yet both probes reach the server. The 200 goes
    // unreported, while the 500 is reported as 503.
    cancellation.request_stop();
    for (const int status : {200, 500}) {
        hub->CheckInternetConnection(Ok(), Failed(), cancellation.get_token());
        Serve(status, "");
        RunFrames();
    }
    EXPECT_EQ(TakeReports(), "failed 503");
}

TEST_F(HubTest, ASilentProbeFailsOnceWithinFiveSeconds) {
    hub->CheckInternetConnection(Ok(), Failed(), {});
    // Moves the world's clock just past the limit; the answer served afterwards comes too late and
    // must not add a second report.
    world->Step(5.01);
    EXPECT_EQ(reports, "failed 503");
    Serve(200, "");
    RunFrames(2);
    EXPECT_EQ(reports, "failed 503");
}

TEST_F(HubTest, WithTheServerDownCallsFailQuietlyWith503) {
    ExpectError("probe failed");
    server.Stop();
    for (const auto& call :
         std::vector<std::function<void()>>{[&] { Authenticate(); }, [&] { hub->GetAllExtraLives(Ok(), Failed()); },
                                            [&] { hub->CheckInternetConnection(Ok(), Failed(), {}); }}) {
        call();
        // Nothing is reported before the call returns, even with the server down, so a caller need
        // not expect its failure callback in the middle of its own call.
        EXPECT_EQ(reports, "");
        EXPECT_EQ(TakeReports(), "failed 503");
    }
    EXPECT_FALSE(Await(hub->IsConnectionToBackendAvailable()));
}

}  // namespace
}  // namespace yumbo
