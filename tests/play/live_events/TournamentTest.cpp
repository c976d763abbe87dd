/*
 * Takes a player through the star and team tournaments, from the invitation over the running board
 * to the prize. Scores are set on the local server, so the game learns of them when it asks again,
 * mostly after a restart. The state goes from None to Pending with the invitation and to Running
 * once the player has a score, and a claimed or removed tournament leaves the menu. Failing
 * answers, skipped clocks and copied data folders stand for what can go wrong on the way.
 */
#include "board/api/IScoreManager.h"
#include "drive/Competitor.h"
#include "engine/core/Device.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/VirtualClock.h"
#include "events/api/ITournamentManager.h"
#include "events/tournaments/TournamentClaims.h"
#include "framework/events/IEventManager.h"
#include "online/api/IOnlineService.h"
#include "play/live_events/LiveEventTest.h"
#include "player/api/Localized.h"
#include "player/storage/FileHandler.h"
#include "presentation/api/EPowerUpType.h"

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
    // The player's team has won the team tournament, which is over.
    void FinishFirstInTheTeamTournament() {
        LaunchAsCompetitor();
        Join(900);
        ServerChoice::Controls().EndTournaments();
        Restart();
    }
    // Gives the stars to the player on the server, in both tournaments at once. The running game
    // is told nothing, so a test that needs the new state restarts or opens the board afterwards.
    void Join(int stars) {
        for (const auto type : {ETournamentType::Star, ETournamentType::Team}) {
            ServerChoice::Controls().AddTournamentStars(Profile().PlayerId(), type, stars);
        }
    }
    // Real players, whose scores leave the slow samples far behind.
    static void AddRivals(std::initializer_list<int> stars) {
        for (int index = 0; const int score : stars) {
            const auto rival = ServerChoice::Controls().AddPlayer(fmt::format("Rival {}", ++index), 40);
            ServerChoice::Controls().AddTournamentStars(rival, ETournamentType::Star, score);
        }
    }
    // Goes two seconds past the end, so that the moment itself is no edge case, and then lets the
    // game run on to notice it.
    void SkipToEndOf(ETournamentType type) {
        game->Clock().Skip(Tournaments().GetTournamentEndDate(type) - DateTime::UtcNow() + TimeSpan::FromSeconds(2));
        game->Wait(3);
    }
};

TEST_F(TournamentTest, AWinJoinsAndTheCountdownsOutlastASkippedBonusToEndInPrizes) {
    LaunchAsCompetitor();
    game->WaitUntil([&] { return game->OpenScreens().size() == 2; }, "both invitations", 10);
    // Reads the top screen anew for each tap, so the order in which the two invitations lie does
    // not matter.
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

    // Counted before either prize. The star tournament pays 50 and the team tournament 300, which
    // makes the 350 checked after the restart.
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
    FinishFirstInTheTeamTournament();
    const uint32_t coins = Profile().CoinCount();
    Tap("MainMenu/TeamTournament");
    // The failure stays until StopFailing, so the first claim cannot succeed by a quiet second
    // attempt.
    ServerChoice::Controls().Fail("Tournament", HttpStatusCode::InternalServerError);
    Tap("TeamTournamentScreen/GetAward");
    EXPECT_EQ(Profile().CoinCount(), coins);
    ServerChoice::Controls().StopFailing();
    Tap("TeamTournamentScreen/GetAward");
    EXPECT_EQ(Profile().CoinCount(), coins + 300);
}

// The files as a kill leaves them just after the server settles a claim, and while its reward is paid but not yet
// saved. The server never pays a claim twice, yet the reward reaches the profile once.
TEST_F(TournamentTest, AClaimCutShortByAKillIsPaidOnce) {
    namespace fs = std::filesystem;
    using enum fs::copy_options;
    for (const bool isAnswerLost : {true, false}) {
        const TemporaryFolder leftBehind;
        FinishFirstInTheTeamTournament();
        const uint32_t coins = Profile().CoinCount();
        Tap("MainMenu/TeamTournament");
        // Waits for the workers first, so that the copy does not run alongside their work on the
        // files.
        const auto copyFiles = [&] {
            VirtualClock::WaitForWorkers();
            fs::copy(Device::DataFolder(), leftBehind.Path(), recursive | overwrite_existing);
        };
        if (isAnswerLost) {
            // The player's files before the question, with the note of the question, and the server after its answer.
            copyFiles();
            // Fails a single request, so the first tap leaves only the note of the claim and the
            // second tap settles it. The folder ends up with the player's files from before the
            // claim, the note from the first tap and the server's files from after the second. To
            // the next launch this looks like a claim that the server paid and whose answer never
            // arrived.
            ServerChoice::Controls().Fail("Tournament", HttpStatusCode::InternalServerError, 1);
            Tap("TeamTournamentScreen/GetAward");
            const fs::path note = FileHandler<TournamentClaimNote>(SecuredFile("TeamTournamentClaimNote")).FilePath();
            fs::copy(note, leftBehind.Path() / note.filename());
            Tap("TeamTournamentScreen/GetAward");
            fs::copy(Device::DataFolder() / "server", leftBehind.Path() / "server", recursive | overwrite_existing);
        } else {
            // Copies the files from inside the change of currency, when the coins are already
            // counted but the claim has not run to its end. The folder is thus caught in the
            // middle of the payment.
            Events().ListenToEvent(ETypeEvent::OnCurrencyChange,
                                   Unowned([&](std::string, int, std::string, std::string) { copyFiles(); }));
            Tap("TeamTournamentScreen/GetAward");
        }
        ASSERT_EQ(Profile().CoinCount(), coins + 300);

        Launch({.data = leftBehind.Path()});
        game->WaitUntil([&] { return Profile().CoinCount() == coins + 300; }, "the reward", 10);
        // A second start must find nothing left to pay. The wait gives a late second payment time
        // to show up.
        Restart();
        game->Wait(5);
        EXPECT_EQ(Profile().CoinCount(), coins + 300) << isAnswerLost;
    }
}

TEST_F(TournamentTest, AnUnrewardedPlayerMovesOnToTheNextTournament) {
    LaunchAsCompetitor();
    Join(1);
    Restart();
    SkipToEndOf(ETournamentType::Star);
    Tap("MainMenu/StarTournament");
    EXPECT_TRUE(Shows("- - -"));
    // Looking at the result is enough to close a tournament without a prize. The next invitation
    // follows within the wait.
    EXPECT_EQ(Tournaments().StarTourState(), None);
    game->Wait(8);
    EXPECT_EQ(Tournaments().StarTourState(), Pending);
}

TEST_F(TournamentTest, ARemovedTournamentStaysRemovedWhenItsTimeIsUp) {
    LaunchAsCompetitor();
    game->ReachHome();
    // An id that is not the player's own must change nothing, so the invitation is still pending.
    Tournaments().RemoveTeamTorunament(Profile().PlayerId() + 1, "");
    EXPECT_EQ(Tournaments().TeamTourState(), Pending);
    Tournaments().RemoveTeamTorunament(Profile().PlayerId(), "");
    SkipToEndOf(ETournamentType::Team);
    EXPECT_EQ(Tournaments().TeamTourState(), None);
}

TEST_F(TournamentTest, ABoardOnScreenWhenTheTimeRunsOutTurnsIntoTheResult) {
    LaunchAsCompetitor();
    Join(900);
    Restart();
    Tap("MainMenu/StarTournament");
    EXPECT_FALSE(game->CanTap("StarTournamentScreen/GetAward"));
    SkipToEndOf(ETournamentType::Star);
    EXPECT_EQ(TopScreen(), "StarTournamentScreen");
    EXPECT_TRUE(Shows(Localized("End")));
    EXPECT_TRUE(game->CanTap("StarTournamentScreen/GetAward"));
}

// The result block has a place of its own while the finished board is on its way.
TEST_F(TournamentTest, AFinishedTeamBoardReadsTenthUntilItArrives) {
    LaunchAsCompetitor();
    Join(900);
    ServerChoice::Controls().EndTournaments();
    Restart();
    game->Tap("MainMenu/TeamTournament");
    // Waits for the screen alone and not for its button, since the placeholder rank is there only
    // until the finished board arrives.
    game->WaitUntil([&] { return TopScreen() == "TeamTournamentScreen"; }, "the team board", 5);
    EXPECT_TRUE(Shows("#10"));
    EXPECT_TRUE(Shows("--"));
    game->WaitUntil([&] { return game->CanTap("TeamTournamentScreen/GetAward"); }, "the team's result", 5);
    EXPECT_FALSE(Shows("#10"));
    EXPECT_TRUE(Shows("#1"));
}

// Without a team the tournaments begin at level 30.
TEST_F(TournamentTest, APlayerWithoutATeamIsAskedInFromLevelThirty) {
    Launch({.level = 29});
    Service<IOnlineService>().ApplyNikeName("Robin", Profile().FlagId(), {}, {});
    game->WaitUntil([&] { return !Profile().PlayerNikeName().empty(); }, "the new name", 10);
    ServerChoice::Controls().ChooseEvents({});
    Restart();
    game->Wait(3);
    EXPECT_EQ(Tournaments().StarTourState(), None);

    // Sets the level directly and asks again without a restart. The star tournament opens, but the
    // team tournament stays closed for want of a team.
    Profile().SetCurrentLevel(30);
    Tournaments().RefreshTournamentState();
    game->WaitUntil([&] { return Tournaments().StarTourState() == Pending; }, "the star tournament", 5);
    EXPECT_EQ(Tournaments().TeamTourState(), None);
}

TEST_F(TournamentTest, APlaceWithAPowerUpPaysItAndSaysSo) {
    LaunchAsCompetitor();
    AddRivals({1000, 900, 800});
    // Three rivals stand above 700, so the player finishes fourth, the place that pays a power-up
    // here.
    ServerChoice::Controls().AddTournamentStars(Profile().PlayerId(), ETournamentType::Star, 700);
    ServerChoice::Controls().EndTournaments();
    Restart();
    const int sauces = Profile().GetPowerUpCount(EPowerUpType::Sauce);
    Tap("MainMenu/StarTournament");
    EXPECT_TRUE(Shows("x1"));
    Tap("StarTournamentScreen/GetAward");
    EXPECT_EQ(TopScreen(), "");
    EXPECT_TRUE(Shows("+ 1 " + Localized("Sauce")));
    EXPECT_EQ(Profile().GetPowerUpCount(EPowerUpType::Sauce), sauces + 1);
    Restart();
    EXPECT_EQ(Profile().GetPowerUpCount(EPowerUpType::Sauce), sauces + 1);
}

// Equal scores do not pass each other.
TEST_F(TournamentTest, AWinMovesTheRankPastLowerScoresOnTheLastBoard) {
    LaunchAsCompetitor();
    AddRivals({1000, 900, 800, 702, 701});
    ServerChoice::Controls().AddTournamentStars(Profile().PlayerId(), ETournamentType::Star, 700);
    Restart();
    Tap("MainMenu/StarTournament");
    ASSERT_EQ(Profile().StarTournamentRate(), 6);
    Tap("StarTournamentScreen/Close");

    game->StartText(kEasyLevel);
    ASSERT_TRUE(game->Bot().won);
    const int stars = Service<IScoreManager>().StarCount();
    // Counts the two nearest rivals that the win has overtaken; the others are at least 100 stars
    // away. With 2 stars the player reaches 702, which beats 701 but only equals 702, so one is
    // passed and the rank goes from 6 to 5. With 3 stars both are passed and the rank is 4.
    const int passed =
        static_cast<int>(std::ranges::count_if(std::array{702, 701}, [&](int score) { return 700 + stars > score; }));
    EXPECT_EQ(Profile().StarTournamentRate(), 6 - passed) << stars;
}

TEST_F(TournamentTest, AWrongClockIsToldAndAForgottenEntryRemovesTheTournament) {
    LaunchAsCompetitor();
    const int64_t me = Profile().PlayerId();
    // Takes both invitations away first, so that a later Pending can only come from the server's
    // answer.
    Tournaments().RemoveStarTorunament(me, "");
    Tournaments().RemoveTeamTorunament(me, "");
    ServerChoice::Controls().Fail("Tournament/TournamentState", HttpStatusCode::Conflict, 1);
    Tournaments().RefreshTournamentState();
    WaitForScreen("DialogScreen", 5);
    EXPECT_TRUE(Shows(Localized("WrongDeviceTime")));
    Tap("DialogScreen/Continue");
    EXPECT_EQ(Tournaments().StarTourState(), None);

    // The next asking goes through.
    Tournaments().RefreshTournamentState();
    game->WaitUntil([&] { return Tournaments().StarTourState() == Pending; }, "the star tournament", 5);
    Join(5);
    Restart();
    // The server has to know the entry before it can forget it. The empty answer to the next tap
    // then removes the tournament at once, and no board is opened.
    ASSERT_EQ(Tournaments().StarTourState(), Running);
    ServerChoice::Controls().Fail("Tournament/StarTournament", HttpStatusCode::NoContent, 1);
    Tap("MainMenu/StarTournament");
    EXPECT_EQ(TopScreen(), "");
    EXPECT_EQ(Tournaments().StarTourState(), None);
    EXPECT_FALSE(game->CanTap("MainMenu/StarTournament"));
}

}  // namespace
}  // namespace yumbo
