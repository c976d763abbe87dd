#include "drive/Competitor.h"
#include "events/api/ITournamentManager.h"
#include "play/live_events/LiveEventTest.h"

namespace yumbo {
namespace {

using enum ETournamentState;

class TournamentTest : public LiveEventTest {
protected:
    static ITournamentManager& Tournaments() { return Service<ITournamentManager>(); }

    void LaunchAsCompetitor() {
        Launch({.level = 40});
        BecomeCompetitor(*game);
    }
    void Join(int stars) {
        for (const auto type : {ETournamentType::Star, ETournamentType::Team}) {
            ServerChoice::Controls().AddTournamentStars(Profile().PlayerId(), type, stars);
        }
    }
    void SkipToEndOf(ETournamentType type) {
        game->Clock().Skip(Tournaments().GetTournamentEndDate(type) - DateTime::UtcNow() + TimeSpan::FromSeconds(2));
        game->Wait(3);
    }
};

TEST_F(TournamentTest, AWinJoinsAndTheCountdownsOutlastASkippedBonusToEndInPrizes) {
    LaunchAsCompetitor();
    game->WaitUntil([&] { return game->OpenScreens().size() == 2; }, "both invitations", 10);
    for (int i = 0; i < 2; ++i) Tap(TopScreen() + "/Continue");
    EXPECT_EQ(Tournaments().StarTourState(), Pending);

    game->StartText(kEasyLevel);
    game->TapCell({5, 5});
    game->WaitUntil([&] { return game->CanTap("GameHUD/Skip"); }, "the skip button", 10);
    game->Tap("GameHUD/Skip");
    LeaveWonLevel();
    ExpectMenuBack();
    game->Wait(5);
    EXPECT_EQ(TopScreen(), "");
    Tap("MainMenu/StarTournament");
    EXPECT_TRUE(Shows("Robin"));
    Join(900);

    const uint32_t coins = Profile().CoinCount();
    SkipToEndOf(ETournamentType::Star);
    Tap("StarTournamentScreen/GetAward");
    EXPECT_TRUE(Shows("+ 50"));
    EXPECT_FALSE(game->CanTap("MainMenu/StarTournament"));

    SkipToEndOf(ETournamentType::Team);
    EXPECT_EQ(Tournaments().TeamTourState(), Done);
    Tap("MainMenu/TeamTournament");
    Tap("TeamTournamentScreen/GetAward");
    EXPECT_FALSE(game->CanTap("MainMenu/TeamTournament"));
    Restart();
    EXPECT_EQ(Profile().CoinCount(), coins + 350);
    EXPECT_EQ(Tournaments().StarTourState(), Pending);
}

TEST_F(TournamentTest, AFailedClaimCanBeTriedAgain) {
    LaunchAsCompetitor();
    Join(900);
    ServerChoice::Controls().EndTournaments();
    Restart();
    const uint32_t coins = Profile().CoinCount();
    Tap("MainMenu/TeamTournament");
    ServerChoice::Controls().Fail("Tournament", HttpStatusCode::InternalServerError);
    Tap("TeamTournamentScreen/GetAward");
    EXPECT_EQ(Profile().CoinCount(), coins);
    ServerChoice::Controls().StopFailing();
    Tap("TeamTournamentScreen/GetAward");
    EXPECT_EQ(Profile().CoinCount(), coins + 300);
}

TEST_F(TournamentTest, AnUnrewardedPlayerMovesOnToTheNextTournament) {
    LaunchAsCompetitor();
    Join(1);
    Restart();
    SkipToEndOf(ETournamentType::Star);
    Tap("MainMenu/StarTournament");
    EXPECT_TRUE(Shows("- - -"));
    EXPECT_EQ(Tournaments().StarTourState(), None);
    game->Wait(8);
    EXPECT_EQ(Tournaments().StarTourState(), Pending);
}

TEST_F(TournamentTest, ARemovedTournamentStaysRemovedWhenItsTimeIsUp) {
    LaunchAsCompetitor();
    game->ReachHome();
    Tournaments().RemoveTeamTorunament(Profile().PlayerId() + 1, "");
    EXPECT_EQ(Tournaments().TeamTourState(), Pending);
    Tournaments().RemoveTeamTorunament(Profile().PlayerId(), "");
    SkipToEndOf(ETournamentType::Team);
    EXPECT_EQ(Tournaments().TeamTourState(), None);
}

}  // namespace
}  // namespace yumbo
