// The game's own client, alone on the server with the samples.
#include "app/ServerChoice.h"
#include "online/api/IRealTimeService.h"
#include "online/hub/FOnlineService.h"
#include "online/hub/SocialProfile.h"
#include "online/modules/NetworkService.h"
#include "support/FrameworkTest.h"
#include "support/LoadedProfile.h"
#include "support/NamedMarket.h"
#include "support/PowerUpLocks.h"

namespace yumbo {
namespace {

using namespace testing;
using enum HttpStatusCode;

// "Ann", authenticated and synced at level 40.
class ServerClientTest : public FrameworkTest {
protected:
    ServerClientTest() {
        Provide<IMarketManager, NamedMarket>();
        team.Initialize();
        hub.Initialization();
        hub.Authenticate(Awaited(Into(authentication)), Awaited(Failed()), false);
        EXPECT_EQ(Outcome(), OK);
        profile->SetPlayerAuthentication(authentication.playerCookie.playerId,
                                         authentication.playerCookie.sessionToken);
        hub.ApplyNikeName("Ann", 4, Ok<std::string>(), Failed());
        EXPECT_EQ(Outcome(), OK);
        EXPECT_FALSE(Sync().IsValid());
    }

    template <class... Args>
    Callback<Args...> Ok() {
        return Bind(this, [this](Args...) { _outcome = OK; });
    }
    // Keeps the last argument.
    template <class... Leading, class T>
    Callback<Leading..., T> Into(T& kept) {
        return Bind(this, [this, &kept](Leading..., T value) {
            kept = std::move(value);
            _outcome = OK;
        });
    }
    template <class... Leading>
    Callback<Leading..., HttpStatusCode> Failed() {
        return Bind(this, [this](Leading..., HttpStatusCode status) { _outcome = status; });
    }
    template <class T>
    static IOnlineService::Awaited<T> Awaited(Callback<T> callback) {
        return [callback](T value) {
            callback(value);
            return Task<>();
        };
    }
    HttpStatusCode Outcome() {
        RunUntil([this] { return _outcome != None; });
        return std::exchange(_outcome, None);
    }

    PlayerServerData Sync() {
        PlayerServerData copy;
        hub.UpdateGameData(Awaited(Into(copy)), Failed());
        EXPECT_EQ(Outcome(), OK);
        return copy;
    }
    void OpenChannel() {
        Service<IRealTimeService>().StartService(profile->PlayerId(), profile->SessionToken(), "1.0");
        ASSERT_TRUE(RunUntil([this] { return !team.TeamMembers().empty(); }));
    }

    ServerChoice server{""};
    LoadedProfile profile{40};
    SocialProfile team;
    FOnlineService hub;
    AuthenticationResult authentication;

private:
    HttpStatusCode _outcome = None;
};

TEST_F(ServerClientTest, TheCopyHasLocksFromTheLevelAndNoneOfTheSyncsFillers) {
    EXPECT_THAT(authentication.playerServerData.isPowerUpLock,
                testing::ElementsAreArray(std::vector(kPowerUpCount, true)));
    EXPECT_TRUE(authentication.playerServerData.isBoostLock);

    PlayerServerData copy = server.Controls().CopyOf(profile->PlayerId());
    EXPECT_EQ(std::tuple(copy.levelIndex, copy.flagId, copy.teamId, copy.isBoostLock), std::tuple(40, 4, -1, false));
    copy.levelIndex = 19;
    server.Controls().PushCopy(copy);
    EXPECT_THAT(Sync().isPowerUpLock, testing::ElementsAreArray(PowerUpLocksAt(19)));
    EXPECT_FALSE(Sync().IsValid());

    EXPECT_TRUE(Await(NetworkService::GameEvent().SendSeasonPassActive(true, copy.playerId, profile->SessionToken()))
                    .IsSuccess());
    Sync();
    EXPECT_TRUE(server.Controls().CopyOf(copy.playerId).isSeasonPassActive);
}

TEST_F(ServerClientTest, BansResetsFailuresAndOutagesReachTheClient) {
    const auto authenticate = [&] {
        hub.ResetAuthentication();
        hub.Authenticate(Awaited(Into(authentication)), Awaited(Failed()), false);
        return Outcome();
    };
    server.Controls().Ban(profile->PlayerId(), PlayerBanType::Cheating, TimeSpan::FromDays(2));
    Sync();
    EXPECT_EQ(authenticate(), OK);
    EXPECT_EQ(authentication.playerServerData.playerBan->BanDuration(), TimeSpan::FromDays(2));
    clock.Skip(TimeSpan::FromDays(2));
    EXPECT_EQ(authenticate(), OK);
    EXPECT_FALSE(authentication.playerServerData.playerBan->ban);

    server.Controls().Fail("Authenticate", BadGateway, 1);
    EXPECT_EQ(authenticate(), BadGateway);
    server.Stop();
    EXPECT_EQ(authenticate(), ServiceUnavailable);
    server.Start();
    EXPECT_EQ(authenticate(), OK);
    EXPECT_EQ(authentication.playerCookie.avatarName, "Ann");

    server.Controls().Reset(profile->PlayerId());
    EXPECT_EQ(authenticate(), NoContent);
    EXPECT_EQ(authenticate(), OK);
    EXPECT_NE(authentication.playerCookie.playerId, profile->PlayerId());
}

TEST_F(ServerClientTest, SamplesAcceptChatAndExchangeLives) {
    TeamSearchResult found;
    hub.TryGetAvailableTeam(Into(found), Failed());
    ASSERT_EQ(Outcome(), OK);
    EXPECT_THAT(found.foundTeams, Each(Field(&TeamPrimaryData::teamRequierLevel, Le(40))));
    const TeamPrimaryData closed = found.foundTeams.back();
    hub.TryJoinToTeam(closed.teamId, Ok(), Failed());
    ASSERT_EQ(Outcome(), Accepted);
    RunFor(5);
    std::int64_t teamId = 0;
    hub.CheckTeamState(Into(teamId), Failed(), {});
    Outcome();
    ASSERT_EQ(teamId, closed.teamId);

    std::vector<std::string> speakers;
    std::int64_t asker = 0;
    Events().ListenToEvent(ETypeEvent::OnTextMessageReceived,
                           Bind(this, [&](std::string name, ChatMessageData) { speakers.push_back(name); }));
    Events().ListenToEvent(ETypeEvent::OnAskDonation, Bind(this, [&](std::int64_t id, std::string) { asker = id; }));
    OpenChannel();
    ASSERT_TRUE(RunUntil([&] { return asker != 0; }));
    hub.SendingMessage("Hello");
    ASSERT_TRUE(RunUntil([&] { return speakers.size() == 3; }));
    hub.DonateTeamMate(asker);
    ASSERT_TRUE(RunUntil([&] { return speakers.size() == 4; }));
    EXPECT_THAT(speakers, ElementsAre(StartsWith("Bot "), "Ann", StartsWith("Bot "), team.GetMemberName(asker)));

    hub.TryToAskForLife();
    RunFor(15);
    hub.GetNewExtraLives(Ok<std::vector<ExtraLiveData>>(), Failed());
    Outcome();
    ASSERT_EQ(profile->LiveCounts(), 3);
    profile->RemoveExtraLive(0);
    hub.GetAllExtraLives(Ok(), Failed());
    Outcome();
    EXPECT_EQ(profile->LiveCounts(), 2);
}

TEST_F(ServerClientTest, SamplesJoinAPlayerWhoStaysAlone) {
    hub.TryToCreateTeam("Ann's team", "All welcome", 3, 0, kOpenTeamType, Ok(), Failed());
    ASSERT_EQ(Outcome(), OK);
    OpenChannel();
    RunFor(60);
    EXPECT_THAT(team.TeamMembers(), SizeIs(1));
    EXPECT_TRUE(RunUntil([&] { return team.TeamMembers().size() == 3; }, 90));

    std::vector<TeamLeaderboard> zone;
    hub.TryGetWorldTeamBoard(Into<std::vector<TeamLeaderboard>>(zone), Failed());
    Outcome();
    EXPECT_THAT(zone, Contains(Field(&TeamLeaderboard::name, "Ann's team")));
}

TEST_F(ServerClientTest, AnInvitationIsRedeemedOnceAndPaidOnce) {
    hub.RetriveReferralCode(Ok(), Failed());
    Outcome();
    EXPECT_THAT(profile->ReferralCode(), SizeIs(8));
    const std::pair<std::string, HttpStatusCode> attempts[] = {{"00000000", NoContent},
                                                               {profile->ReferralCode(), NotAcceptable},
                                                               {"bot00001", OK},
                                                               {"BOT00002", AlreadyReported}};
    for (const auto& [code, status] : attempts) {
        hub.PromotePlayer(code, Ok<std::string>(), Failed());
        EXPECT_EQ(Outcome(), status) << code;
    }
    RunFor(5);
    for (const int coins : {50, 0}) {
        ReferralResult result;
        hub.CheckReferralReward(Into(result), Failed());
        EXPECT_EQ(Outcome(), OK);
        EXPECT_EQ(result.reward, coins);
    }
}

TEST_F(ServerClientTest, TheLeagueRunsAndItsLevelsCountOnTheBoard) {
    std::string league;
    hub.TryPlayLeague(1, Into<int>(league), Failed<int>());
    Outcome();
    EXPECT_THAT(league, EndsWith("&1.0&2"));
    profile->SkipToLevel(std::stoi(league) + 1);
    profile->SetLeagueIndex(100);
    int leagueLevel = 0;
    hub.SendCompleteLeague({}, Into(leagueLevel), Failed());
    EXPECT_EQ(Outcome(), OK);
    EXPECT_EQ(leagueLevel, 101);

    std::vector<PlayerLeaderboard> zone;
    hub.TryToGetPlayerBoards(Into<std::vector<PlayerLeaderboard>>(zone), Failed());
    Outcome();
    ASSERT_THAT(zone, SizeIs(AllOf(Ge(10), Le(100))));
    EXPECT_EQ(std::tuple(zone[0].playerName, zone[0].leagueIndex, zone[0].flageId), std::tuple("Ann", 101, 4));
}

}  // namespace
}  // namespace yumbo
