// A level from its first move to its end: the continues of a loss, and the bonus of a win with both ways to skip it.
#include "board/api/EItemType.h"
#include "board/api/IExecutionOrderManager.h"
#include "board/api/IInputManager.h"
#include "board/api/IScoreManager.h"
#include "board/grid/GridManager.h"
#include "board/item/ItemHooks.h"
#include "board/level/LeagueMoves.h"
#include "engine/core/Time.h"
#include "framework/screens/IUIManagement.h"
#include "support/BoardTest.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

// The tolerance, in seconds, for moments that are only noticed from frame to frame.
constexpr double kFewFrames = 0.07;

// A board without a move but the smallest group of red at its bottom left, in as many of its rows as `redRows`. Above
// them, its columns hold `above`, or else cubes in turn as the rest of the board does.
std::string RedCorner(int rows, int redRows, int width, std::string_view above = "") {
    // RedCorner(5, 1, 7) gives four rows of alternating cubes above one row that starts with the
    // red group. With "." for `above`, there are holes over that group.
    std::string text;
    for (int row = rows - 1; row >= 0; --row) {
        // The offset grows by the columns left out, so the tail's colours line up with those of
        // the full rows.
        const std::string tail = Checkered(width - kSmallestGroup, row + kSmallestGroup);
        if (row < redRows) {
            text += SmallestGroup("r") + " " + tail + "\n";
        } else {
            text += (above.empty() ? Checkered(width, row) : SmallestGroup(above) + " " + tail) + "\n";
        }
    }
    return text;
}

// The group at (1, 1) is always there to tap, since the refill brings only red.
constexpr const char* kRedRefill = "group ? red\n";
// Red fills the left columns of all five rows here, but only the bottom row of kPairRows.
const std::string kRows = RedCorner(5, 5, 9);
const std::string kPairRows = RedCorner(5, 1, 7);
const std::string kGoal = GoalOfSmallestGroup("red");

class LevelFlowTest : public BoardTest {
protected:
    explicit LevelFlowTest(int playerLevel = kLevel) : BoardTest(playerLevel) {}

    void SetUp() override {
        BoardTest::SetUp();
        Events().ListenToEvent(ETypeEvent::OnHeartAdd, Bind(this, [this](int count) { lives += count; }));
        Events().ListenToEvent(ETypeEvent::OnRemoveHeart, Bind(this, [this](int count) { lives -= count; }));
        Events().ListenToEvent(ETypeEvent::OnMoveCountUpdate,
                               Bind(this, [this](int moves) { counter.push_back(moves); }));
        Events().ListenToEvent(ETypeEvent::OnWinGamePlay,
                               Bind(this, [this](int, uint32_t score) { wins.push_back(static_cast<int>(score)); }));
    }

    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        // A function that returns a value cannot use ASSERT, so a wait that runs out is recorded
        // as a failure and the time is still returned.
        EXPECT_TRUE(RunUntil(condition));
        return Time::Now() - start;
    }

    double SecondsUntilSound(EClipName clip, int times = 1) {
        // Counts all plays so far, not those since the call. Asking for the second after the first
        // therefore measures the time between them.
        return SecondsUntil([&] { return audio.TimesPlayed(clip) >= times; });
    }

    // Takes the red pair, and runs until the board has found the level won or lost.
    void PlayLastMove() {
        Tap(1, 1);
        // A failed ASSERT leaves only this function, and the test that called it runs on.
        ASSERT_TRUE(RunUntil([] { return Level().IsGameplayEnd(); }));
    }

    void Continue(int earlierContinues) {
        // The offer is closed first, so a later check for an open screen cannot find the old one.
        Screens().CloseAllElement();
        Inputs().BroadcastInput(EInputEvent::ContinuGamePlay, earlierContinues);
    }

    static std::array<int, 3> Boosts() {
        return {CountOf(EItemType::Rocket), CountOf(EItemType::Bomb), CountOf(EItemType::Cube)};
    }

    // The hearts gained less those taken, so it is negative while a life is spent.
    int lives = 0;
    std::vector<int> counter;  // Every value that the move counter was given.
    std::vector<int> wins;     // The recorded scores.
};

TEST_F(LevelFlowTest, ContinuesGrowDearerAndBringMoreBoosts) {
    struct Offer {
        int price;
        std::array<int, 3> boosts;
    };
    // The holes above the red group mean that a tap changes only the group's own cells, which
    // refill in red, and the rest of the board stays as it is.
    Start("moves 1\ngroup ? red", RedCorner(9, 1, 9, "."));

    for (const auto& [price, boosts] : {Offer{100, {0, 0, 0}},
                                        {200, {1, 0, 0}},
                                        {300, {1, 1, 0}},
                                        {500, {1, 1, 1}},
                                        {500, {2, 2, 2}},
                                        {500, {2, 2, 2}}}) {
        // After a continue there are five moves, so they are played down to the one that
        // PlayLastMove takes.
        ASSERT_NO_FATAL_FAILURE(SpendMovesUntil(1, 1, 1));
        PlayLastMove();
        EXPECT_NEAR(SecondsUntil([] { return IsOpen("OutOfMoveScreen"); }), 1, kFewFrames);
        EXPECT_EQ(Level().CountCoinForRetry(), price);

        Continue(Level().RetryCount() - 1);
        EXPECT_EQ(Moves(), 5);
        // In the first round no boosts come, so input must be free at once.
        EXPECT_EQ(hud.IsInputLock(), boosts[0] > 0) << "input waits for the boosts, and only for them";
        Settle();
        if (boosts[0] < 2) EXPECT_EQ(Boosts(), boosts) << price;
        // Each of two sets draws its own cells, so one boost may land on another.
        EXPECT_THAT(Boosts(), testing::Each(testing::Le(2)));
        // Some kind must reach 2 when two sets were given, and none may otherwise.
        EXPECT_EQ(std::ranges::count(Boosts(), 2) > 0, boosts[0] == 2);

        for (GridIndex at : PLAY_CELLS) {
            // Boosts left on the board would be counted again in the next round. They are replaced
            // by cubes, red in the columns of the group so that it can still be tapped.
            if (!Grid().GetCell(at).HaveBoostInside()) continue;
            Grid().GetCell(at).DisableAllItem();
            Grid().GenerateItem({EItemType::Bead, at.x <= kSmallestGroup ? EColor::Red : EColor::Yellow},
                                Grid().GetCell(at));
        }
    }

    Inputs().BroadcastInput(EInputEvent::OnGameResetClick);
    EXPECT_EQ(Moves(), 1);
    // Two attempts have been started and neither was won, so two lives are gone.
    EXPECT_EQ(lives, -2);
    PlayLastMove();
    // The offer comes one second after the loss, so this runs just past it.
    RunFor(1.1);
    EXPECT_EQ(Level().CountCoinForRetry(), 100) << "a retry starts the prices afresh";
}

TEST_F(LevelFlowTest, MovesLeftBecomeBoostsOfOneKindBeforeTheWinIsRecorded) {
    // One move meets the goal, which leaves three of the four for the bonus.
    Start("moves 4\n" + kGoal + "group ? purple", kPairRows);
    PlayLastMove();
    EXPECT_EQ(lives, 0) << "the life is back";
    EXPECT_NEAR(SecondsUntilSound(EClipName::EndLevelLogo), 1.5, kFewFrames);

    // Drops the values from play, so that only the countdown of the bonus is compared below.
    counter.clear();
    SecondsUntilSound(EClipName::RemainMoveToBoostFire);
    EXPECT_NEAR(SecondsUntilSound(EClipName::RemainMoveToBoostFire, 2), 0.2, kFewFrames);
    EXPECT_NEAR(SecondsUntilSound(EClipName::RemainMoveToBoostFire, 3), 0.2, kFewFrames);
    // All three have to land before the boosts on the board can be counted.
    SecondsUntilSound(EClipName::RemainMoveToBoost, 3);
    EXPECT_THAT(counter, testing::ElementsAre(2, 1, 0));
    // The winning group, and 3000 for each of the three moves left.
    EXPECT_EQ(Score(), GroupScore(kSmallestGroup) + 3 * 3000);
    EXPECT_THAT(Boosts(), testing::AnyOf(testing::ElementsAre(3, 0, 0), testing::ElementsAre(0, 3, 0)));

    // By the time the win is recorded the boosts have blasted and the board has settled, so the
    // score is final.
    SecondsUntil([&] { return !wins.empty(); });
    EXPECT_THAT(Boosts(), testing::Each(0));
    EXPECT_TRUE(Board().IsAtRest());
    EXPECT_NEAR(SecondsUntil([] { return IsOpen("LevelCompletedScreen"); }), 2, kFewFrames);
    EXPECT_THAT(wins, testing::ElementsAre(Score()));
    EXPECT_EQ(profile->GetCurrentLevel(), kLevel + 1);
    EXPECT_EQ(Service<IChestManager>().LevelEarnStars(), 1);
}

TEST_F(LevelFlowTest, SkippingTheBonusAtAnyMomentRecordsTheWholeScoreOnce) {
    bool canSkip = false;
    Events().ListenToEvent(ETypeEvent::OnShowSkipButton, Bind(this, [&] { canSkip = true; }));

    // The delays run from the moment skipping is first allowed and spread over the bonus, so that
    // the skip interrupts it at different stages.
    for (double moment : {0., 0.3, 0.9, 1.5, 2.4, 2.7, 3.1}) {
        SCOPED_TRACE(moment);
        canSkip = false;
        wins.clear();
        // The tap at (1, 1) joins the two rockets, which clears green cubes along the row and the
        // column and wins with eight moves left.
        Start("moves 9\ngoal green 2\ngroup ? any", R"(
            g b g b g b g b g
            b g b g b g b g b
            g b g b g b g b g
            b g b g b g b g b
            g b g b g b g b g
            b g b g b g b g b
            H V g b g b g b g)");
        PlayLastMove();
        const int scoreOfPlay = Score();
        SecondsUntil([&] { return canSkip; });
        RunFor(moment);
        Events().BroadcastEvent(ETypeEvent::OnSkipGamePlay);

        // No frame has run since the skip, so the rest of the bonus must be settled and the win
        // recorded within the broadcast.
        EXPECT_THAT(wins, testing::ElementsAre(Score()));
        // Eight moves at 3000 each, and more for what the boosts themselves blast.
        EXPECT_GT(Score(), scoreOfPlay + 8 * 3000);
        EXPECT_THAT(Boosts(), testing::Each(0));
        // Without a skip, the screen would follow two seconds after the win.
        EXPECT_LT(SecondsUntil([] { return IsOpen("LevelCompletedScreen"); }), kFewFrames);
        // Leaves time for anything still scheduled from the bonus, which would record a second win
        // or open another screen.
        RunFor(4);
        EXPECT_THAT(wins, testing::ElementsAre(Score()));
        EXPECT_EQ(Screens().OpenScreens().size(), 1u);
    }

    // The next level's holds still hold: nothing falls while the lightning shows.
    Start("g r\nCube:red b\ng g");
    Tap(1, 2);
    RunFor(0.5);
    // Exactly one hold, that of the cube just tapped. Holds left over from the skipped bonuses, or
    // released too often, would change the number.
    EXPECT_EQ(Board().RefreshHolds(), 1);
    Settle();
    EXPECT_EQ(Moves(), 19);
    // Each lock of the input has been matched by its release.
    EXPECT_EQ(hud.locks, 0);
}

TEST_F(LevelFlowTest, SkippingTheCelebrationOpensTheScreenOnce) {
    Start("moves 1\n" + kGoal + "group ? purple", kPairRows);
    PlayLastMove();
    SecondsUntil([&] { return !wins.empty(); });
    // Only the first skip may have an effect. The repeated one and the skip meant for the bonus
    // must neither open the screen again nor record another win.
    for (ETypeEvent skip :
         {ETypeEvent::OnSkipEndGameAnimation, ETypeEvent::OnSkipEndGameAnimation, ETypeEvent::OnSkipGamePlay})
        Events().BroadcastEvent(skip);
    EXPECT_LT(SecondsUntil([] { return IsOpen("LevelCompletedScreen"); }), kFewFrames);
    RunFor(3);
    EXPECT_THAT(Screens().OpenScreens(), testing::ElementsAre("LevelCompletedScreen"));
    // The only move was spent on the winning group, so there is no bonus in the score.
    EXPECT_THAT(wins, testing::ElementsAre(GroupScore(kSmallestGroup)));
}

TEST_F(LevelFlowTest, AWinWithNoCubeToTurnStillCompletes) {
    // The queued bombs drop into columns 1 and 2 once the group is cleared, while four moves are
    // left to be turned into boosts.
    Start("moves 5\n" + kGoal + "group ? purple\nqueue 1 B\nqueue 2 B", SmallestGroup("r"));
    PlayLastMove();
    SecondsUntil([] { return IsOpen("LevelCompletedScreen"); });
    // Moves that find no cube must not take the counter below zero.
    EXPECT_THAT(counter, testing::Each(testing::Ge(0)));
    EXPECT_EQ(wins.size(), 1u);
}

TEST_F(LevelFlowTest, AMovementBombDecidesOnlyOnceTheBoardHasSettled) {
    int countdown = 0;
    // Stands in for the bombs' timer: it applies the change and returns true once the countdown
    // has run out. Each test sets the countdown to 1, so one move is enough.
    Local<ItemHooks>().UpdateBeadBombsTimer = [&](int change) { return (countdown += change) <= 0; };

    countdown = 1;
    Start("moves 9\n" + kGoal + "group ? purple", kPairRows);
    PlayLastMove();
    // Longer than the one second after which a loss would show its screen.
    RunFor(1.2);
    EXPECT_FALSE(Screens().IsAnyScreenOpen()) << "the goals were met, so the move wins";

    countdown = 1;
    Start(std::string("moves 9\n") + kRedRefill, SmallestGroup("r") + " g");
    Tap(1, 1);
    EXPECT_TRUE(hud.IsInputLock());
    RunFor(3);
    // Eight moves are left, but the bomb has ended the level and brings up the same screen.
    EXPECT_THAT(Screens().OpenScreens(), testing::ElementsAre("OutOfMoveScreen"));
    EXPECT_TRUE(Level().IsLostByMovementBomb());
    EXPECT_EQ(Level().CountCoinForRetry(), Level().CountCoinForRetryByMovementBomb());

    Continue(0);
    TapAndSettle(1, 1);
    // Nine moves less the first, plus five for the continue, less the one just played: 12.
    EXPECT_EQ(Moves(), 12);
    // The continue adds five to the countdown as well: 0 + 5, less 1 for the move.
    EXPECT_EQ(countdown, 4);
}

TEST_F(LevelFlowTest, LeavingALevelCancelsWhatItHadScheduled) {
    // This level is left after its loss but before its offer appears, and the next after its win
    // but before the celebration. Neither may show up in the third.
    Start("moves 1\ngroup ? purple", kPairRows);
    PlayLastMove();
    Start("moves 3\n" + kGoal + "group ? purple", kPairRows);
    PlayLastMove();
    Start(kRedRefill, kRows);
    RunFor(10);
    EXPECT_FALSE(Screens().IsAnyScreenOpen());
    EXPECT_EQ(audio.TimesPlayed(EClipName::EndLevelLogo), 0);
}

TEST_F(LevelFlowTest, ChosenBoostsAreSpentOnlyIfTheyFindACell) {
    std::vector<std::string> spent;
    Events().ListenToEvent(ETypeEvent::OnCurrencyChange,
                           Bind(this, [&](std::string item, int, std::string, std::string) { spent.push_back(item); }));
    for (EBoostType type : {EBoostType::Rocket, EBoostType::Bomb, EBoostType::Cube}) Level().SetBoost(type, true);

    // Three boosts are chosen, but the board has only two cells. The cube finds none, so it is not
    // charged.
    Start(kRedRefill, "r r");
    EXPECT_THAT(Boosts(), testing::ElementsAre(1, 1, 0));
    EXPECT_THAT(spent, testing::ElementsAre("Rocket", "Bomb"));
}

TEST_F(LevelFlowTest, AGoalWaitsForTheGoalItDependsOn) {
    Start(fmt::format("goal red {0} after blue\ngoal blue {0}\ngroup ? purple", kSmallestGroup),
          SmallestGroup("r") + " " + SmallestGroup("b"));
    TapAndSettle(1, 1);
    // The red count has run down, but the goal stays open until the blue one is met. Clearing the
    // blue group then completes both.
    EXPECT_EQ(GoalLeft(EItemType::Bead, EColor::Red), 0);
    EXPECT_FALSE(Level().IsObjectiveAchive(EItemType::Bead, static_cast<int>(EColor::Red)));
    TapAndSettle(kSmallestGroup + 1, 1);
    EXPECT_TRUE(Level().IsGameplayEnd());
}

TEST_F(LevelFlowTest, StarsTakeMoreThanTheirThresholdAndAreAnnouncedOneForEachGain) {
    std::vector<int> announced;
    Events().ListenToEvent(ETypeEvent::OnStarScoreBlast, Bind(this, [&](int star) { announced.push_back(star); }));
    IScoreManager& score = Service<IScoreManager>();
    score.SetScorePhaseLimit(std::array{100, 200, 300, 1000});

    // An unsigned argument adds plain points, while the int below is the size of a group. Exactly
    // 100 does not pass the first threshold of 100, so there is no star.
    score.AddScore(100u);
    EXPECT_EQ(score.StarCount(), 0);
    score.AddScore(9);
    // 100 and the 1760 points for a group of nine.
    EXPECT_EQ(score.ScoreValue(), 1860u);
    EXPECT_EQ(score.StarCount(), 3);
    // The one gain passed three thresholds, yet only the first star is announced.
    EXPECT_THAT(announced, testing::ElementsAre(0));
    score.SetDirectScore(301);
    // Setting the score to 301, just above the third threshold, announces the two stars that were
    // still to come.
    EXPECT_THAT(announced, testing::ElementsAre(0, 1, 2));
}

class FirstLevelTest : public LevelFlowTest {
protected:
    FirstLevelTest() : LevelFlowTest(1) {}
};

TEST_F(FirstLevelTest, GivesNoStars) {
    // The thresholds are so low that the group passes all of them, so missing stars can only be
    // due to the player's level.
    Start("moves 1\nstars 1 2 3\n" + kGoal + "group ? purple", kPairRows);
    PlayLastMove();
    SecondsUntil([&] { return !wins.empty(); });
    EXPECT_FALSE(Service<IChestManager>().HasLevelStars());
}

TEST(LeagueMovesTest, EachRoundTakesATenthDownToThirtyPercent) {
    EXPECT_EQ(ShortenForLeague(45, 0), 45);
    // Three rounds leave seventy percent: 45 * 0.7 = 31.5, which is rounded down.
    EXPECT_EQ(ShortenForLeague(45, 3), 31);
    EXPECT_EQ(ShortenForLeague(10, 3), 7);
    // Twelve tenths would leave less than nothing, so the floor of thirty percent applies: 40 *
    // 0.3 = 12.
    EXPECT_EQ(ShortenForLeague(40, 12), 12);
}

}  // namespace
}  // namespace yumbo
