// What taps do to the board, from a lone cube to the end of a won level.
#include <algorithm>

#include "BoardPlayTest.h"
#include "board/api/EItemType.h"
#include "board/boosts/Boost.h"
#include "board/config/SharedSettings.h"
#include "board/cubes/Bead.h"
#include "board/level/LevelSettings.h"
#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "framework/events/IEventManager.h"
#include "presentation/api/ISpriteDataBase.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

class MovesTest : public BoardPlayTest, public Object {
protected:
    // Purple is the refill's colour alone.
    void Start(const std::string& rows, const std::string& statements = "moves 20\ngoal green 1000") {
        game->StartText(statements + "\ngroup ? purple\nboard at 1 1\n" + rows);
    }

    // A full board of green cubes, with these items side by side in its middle row from (5, 5).
    static std::string GreenAround(const std::string& items) {
        // Items are counted by their spaces, so they need exactly one between them and none at the
        // ends. "H V" has one space and so two items; four greens before and three after make
        // nine.
        const auto count = static_cast<int>(std::ranges::count(items, ' ')) + 1;
        std::string middle = "g g g g " + items;
        for (int x = 4 + count; x < 9; ++x) middle += " g";
        std::string rows;
        for (int y = 9; y >= 1; --y) rows += y == 5 ? middle + "\n" : "g g g g g g g g g\n";
        return rows;
    }

    void Move(int x, int y) {
        game->TapCell({x, y});
        game->Settle();
    }

    // Returns the game time at which the condition was first seen to hold. Successive calls go on
    // from where the last one stopped, so the conditions must be given in the order in which they
    // come true.
    double TimeOf(const std::function<bool()>& condition) {
        game->WaitUntil(condition, "the next step", 30);
        return Time::Now();
    }

    static Item& At(int x, int y) { return *Board().GetCell(x, y).InsideItem(); }
    static int CountOf(ItemData kind) { return static_cast<int>(Board().SearchForItem(kind).size()); }
};

// The shake costs no move, while the pair costs one and lets the blue cube drop from (1, 2) to (1,
// 1).
TEST_F(MovesTest, ALoneCubeShakesAPairScoresAndAnIdlePlayerGetsAHint) {
    Start("b y\nr r");
    game->TapCell({1, 2});
    EXPECT_TRUE(At(1, 2).GetAnimation().IsPlaying(Item::INVALID_ANIMATION_NAME));
    EXPECT_EQ(Level().RemainMove(), 20);

    Move(1, 1);
    EXPECT_EQ(Score(), 80);
    EXPECT_EQ(Level().RemainMove(), 19);
    EXPECT_EQ(At(1, 1).SubType(), static_cast<int>(EColor::Blue));
    // Read after Move has settled the board, so the hint's delay is measured from rest and not
    // from the tap. The two refills side by side in the top row are the pair to hint at.
    const double rest = Time::Now();
    const float wait = SharedSettings<LevelManagerConfigurationData>()._hintWaitingTime;
    EXPECT_NEAR(TimeOf([] { return At(1, 2).GetAnimation().IsPlaying(Bead::HINT_ANIMATION_NAME); }) - rest, wait, 0.1);
}

TEST_F(MovesTest, LargeGroupsShowTheirBoostAndMergeIntoIt) {
    ISpriteDataBase& sprites = Service<ISpriteDataBase>();
    for (const auto& [row, preview, boost, score] :
         {std::tuple{"r r r r r", sprites.GetExtantRocketBead(EColor::Red), EItemType::Rocket, 560},
          {"r r r r r r r", sprites.GetExtantBombBead(EColor::Red), EItemType::Bomb, 1080},
          {"r r r r r r r r r", sprites.GetExtantCubeBead(EColor::Red), EItemType::Cube, 1760}}) {
        SCOPED_TRACE(row);
        Start(row);
        // The preview has to be read before the move, which merges these cubes away. It is checked
        // on (1, 1) although (2, 1) is tapped, as the whole group shows it.
        EXPECT_EQ(At(1, 1).GetSpriteRenderer().GetSprite(), preview);
        // The boost appears in the tapped cell, so the next check looks at (2, 1).
        Move(2, 1);
        EXPECT_EQ(At(2, 1).Type(), boost);
        EXPECT_EQ(Score(), score);
    }
}

TEST_F(MovesTest, TouchingBoostsGlowAndEachPairClearsItsShare) {
    for (const auto& [pair, cleared] : {std::pair{"H V", 15},
                                        {"H B", 43},
                                        {"B B", 47},
                                        {"H Cube:green", 79},
                                        {"B Cube:green", 79},
                                        {"Cube:red Cube:blue", 79}}) {
        SCOPED_TRACE(pair);
        Start(GreenAround(pair));
        EXPECT_TRUE(Board().GetCell(5, 5).BoostInside()->IsHighlighted());
        Move(5, 5);
        // The pair leaves 79 of the 81 cells green, and refills are purple, so missing greens are
        // exactly those cleared. For "H V", 79 - 15 = 64 remain: a row and a column that cross
        // hold 17 cells, two of them the pair's own.
        EXPECT_EQ(CountOf({EItemType::Bead, EColor::Green}), 79 - cleared);
        // The total is back at 81, which shows that both boosts are gone and every cell was
        // refilled with a cube.
        EXPECT_EQ(CountOf(EItemType::Bead), 81);
    }
}

TEST_F(MovesTest, ADollGoesThroughAPortalAndScoresAtTheBottom) {
    std::string rows = "g . r<1\n";
    // The first and last rows are written apart, so the loop adds kSmallestGroup - 2 and column 3
    // holds just enough reds for a group. Clearing them makes room for the doll, which leaves the
    // foot of column 1 through portal 1.
    for (int row = 2; row < kSmallestGroup; ++row) rows += "g . r\n";
    Start(rows + "Doll:1>1 . r", "goal Doll:1 2");
    Move(3, 1);
    EXPECT_EQ(Score(), GroupScore(kSmallestGroup) + 2500);
    EXPECT_EQ(Level().RemainObjectiveAchive(EItemType::Doll, 1), 1);
}

TEST_F(MovesTest, ADeadBoardIsShuffledAndTheSixthDeadlockInARowLoses) {
    Start("r g r g\ng r g r");
    // The log count runs on through the whole test, so it is kept here and subtracted from the
    // count after the second board.
    const int shuffles = TimesLogged("Shuffle count");
    EXPECT_GT(shuffles, 0);
    EXPECT_EQ(TopScreen(), "");

    // The caged cube makes shuffling look worthwhile, but the free ones can never meet.
    Start("r g! . r");
    WaitForScreen("TryAgainScreen");
    EXPECT_EQ(TimesLogged("Shuffle count") - shuffles, 6);
}

TEST_F(MovesTest, TheOvenClearsItsColumnFromTheTopAndThenShakesTheCamera) {
    Start(GreenAround("r r"));
    TapAndSettle("GameHUD/Oven");
    game->TapCell({5, 5});
    // The tap is not followed by Settle, which would run past the moments measured below.
    const double tapped = Time::Now();
    // Taken before the shake begins, as the position that the last check compares with.
    const Vec2 still = Camera::Main()->GetNode().Position();
    EXPECT_NEAR(TimeOf([] { return Board().GetCell(5, 9).IsEmpty(); }) - tapped, 0.75, 0.04);
    // The bottom cell empties about 0.15 seconds after the top one, which is what shows the
    // direction.
    EXPECT_NEAR(TimeOf([] { return Board().GetCell(5, 1).IsEmpty(); }) - tapped, 0.9, 0.04);
    EXPECT_NEAR(TimeOf([&] { return Camera::Main()->GetNode().Position() != still; }) - tapped, 1.35, 0.08);
}

// The two lower rows hold the five reds, four at y = 2 and one at (9, 1). The power-up spends no
// move, so all 20 are still there.
TEST_F(MovesTest, TheMixerGathersFiveRedCubesAndScoresForSix) {
    // The top row keeps a move on the board, so that it is not shuffled before the mixer comes.
    Start(SmallestGroup("o") + " " + Checkered(9 - kSmallestGroup) + "\nr g r g r b r b b\nb y g y b y g y r");
    TapAndSettle("GameHUD/Mixer");
    Move(1, 2);
    EXPECT_EQ(CountOf({EItemType::Bead, EColor::Red}), 0);
    EXPECT_EQ(Score(), 800);
    EXPECT_EQ(Level().RemainMove(), 20);
}

TEST_F(MovesTest, AWinTurnsTheMovesLeftIntoBoostsAndGivesTheLifeBack) {
    const double never = -1;
    double goalsMet = never;
    double logo = never;
    double recorded = never;
    // The listeners are added before the level starts, so no event can be missed. Each lambda
    // copies the pointer, so it still writes to its own variable after the loop has ended.
    for (const auto& [event, time] : {std::pair{ETypeEvent::OnGamePlayEnd, &goalsMet},
                                      {ETypeEvent::OnShowLogoAnimation, &logo},
                                      {ETypeEvent::OnWin, &recorded}})
        Events().ListenToEvent(event, Bind(this, [time] { *time = Time::Now(); }));

    // Four moves less the winning one leave three, which gives the 3 * 3000 awaited below and the
    // three boosts.
    Start(GreenAround(SmallestGroup("r")), "moves 4\n" + GoalOfSmallestGroup("red"));
    // The life is taken when the level starts; the check for 5 further down shows it returned.
    EXPECT_EQ(Profile().HeartCount(), 4);
    game->TapCell({5, 5});
    TimeOf([] { return Score() == GroupScore(kSmallestGroup) + 3 * 3000; });
    EXPECT_NEAR(logo - goalsMet, 1.5, 0.05);
    // The larger of the two counts is 3 only if one kind has all three, so the moves left are not
    // split between rockets and bombs.
    EXPECT_EQ(std::max(CountOf(EItemType::Rocket), CountOf(EItemType::Bomb)), 3);

    const double opened = TimeOf([&] { return TopScreen() == "LevelCompletedScreen"; });
    EXPECT_NEAR(opened - recorded, 2, 0.1);
    EXPECT_EQ(Profile().HeartCount(), 5);

    Start(GreenAround("r r"));
    EXPECT_EQ(CountOf(EItemType::Rocket), 1) << "the streak brings a pair of boosts";
    EXPECT_EQ(CountOf(EItemType::Bomb), 1);
}

TEST_F(MovesTest, SkippingTheBonusShowsTheSavedScoreAndTheNextLevelPlays) {
    Start(GreenAround("H V"), "moves 15\ngoal green 10");
    game->TapCell({5, 5});
    // Stops early in the bonus: one of the 15 moves is spent, so the 14 left are worth 42,000 in
    // full, and skipping must still award that.
    TimeOf([] { return Score() > 4 * 3000; });
    game->Tap("GameHUD/Skip");
    WaitForScreen("LevelCompletedScreen", 0.5);
    // A score still changing behind the screen would show here as a difference from the saved one.
    game->Wait(5);
    EXPECT_GT(Score(), 14 * 3000);
    EXPECT_EQ(Profile().PlayerGameMetaData().back()._levelScore, Score());
    // The rest is padded to three digits: 42050 becomes "42,050", where plain formatting would
    // give "42,50".
    EXPECT_TRUE(Shows(fmt::format("{},{:03}", Score() / 1000, Score() % 1000)));

    Profile().ResetCrownRushLevel(true);
    Start(GreenAround("r H"));
    // The red cube takes (5, 5), so the boost to tap is at (6, 5).
    Move(6, 5);
    EXPECT_EQ(Score(), 1760);
    EXPECT_EQ(CountOf(EItemType::Bead), 81);
}

}  // namespace
}  // namespace yumbo
