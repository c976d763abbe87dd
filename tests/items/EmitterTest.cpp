/*
 * Checks emitters, which gather hits and throw items on to the board at every third one until the
 * goal is covered. The fixture puts one emitter at the bottom centre of a board five wide and four
 * high, and the tests charge it by matches or by hammer. Hit waits for the board to settle, while
 * Deal returns at once and lets a test look at a shot in mid-air.
 */
#include "ItemTest.h"
#include "board/api/EItemType.h"
#include "items/common/Emitter.h"

namespace yumbo {
namespace {

using enum EItemType;

class EmitterTest : public ItemTest {
protected:
    static constexpr GridIndex kEmitter{3, 1};

    // The corner argument fills the top right cell, (5,4), far from the emitter.
    void StartWith(const std::string& emitter, const std::string& goal, const std::string& corner = "p") {
        Start(goal, fmt::format("p p p p {1}\n p p p p p\n p p p p p\n p p {0} p p", emitter, corner));
    }
    void Charge(int hits) {
        for (int i = 0; i < hits; ++i) Hit(Strike::Match, kEmitter);
    }
};

TEST_F(EmitterTest, EveryThirdHitFiresUntilTheGoalIsCovered) {
    struct Case {
        const char* emitter;
        const char* goal;
        EItemType made;
        int firstWave;
        int total;
    };
    for (const Case& c : {Case{"BallGenerator", "goal Ball 4", Ball, 3, 4},
                          {"BubbleGenerator", "goal Bubble 4", Bubble, 3, 4},
                          {"FoodThrower", "goal Doll:4 2", Doll, 1, 2},
                          {"BallGenerator", "", Ball, 0, 0}}) {
        SCOPED_TRACE(c.goal);
        StartWith(c.emitter, c.goal);
        // The hammer clears no cell, so whatever lands stays.
        const auto hammer = [&](int times) {
            for (int i = 0; i < times; ++i) Hit(Strike::Hammer, kEmitter);
            return CountOf(c.made);
        };
        // Two hits fire nothing and the third fires the first wave. With a goal of 4 the cannon
        // throws 3 balls and then just 1; with no goal it throws none and is shut down.
        EXPECT_EQ(hammer(2), 0);
        EXPECT_EQ(hammer(1), c.firstWave);
        EXPECT_EQ(hammer(3), c.total);
        EXPECT_TRUE(At<Emitter>(3, 1)->IsShutDown());
        EXPECT_EQ(hammer(3), c.total);
    }
}

TEST_F(EmitterTest, InputStaysLockedUntilTheLastBallLands) {
    // The wave covers the goal, and the duck lets go of its own lock just as the cannon fires.
    StartWith("BallGenerator", "goal Ball 3", "Duck:2");
    Charge(2);
    // Deal is used because Hit would settle and so skip past the moment when the lock opens.
    Deal(Strike::Match, kEmitter);
    ASSERT_TRUE(RunUntil([&] { return !hud.IsInputLock(); }));
    EXPECT_EQ(CountOf(Ball), 3);
}

TEST_F(EmitterTest, APotArmedTwiceInAMoveThrowsAtTwoCells) {
    StartWith("FoodThrower", "goal Doll:4 5");
    // These five collections do not wait for the board, so with the hammer blow they make six hits
    // in one move: two charges, hence two throws.
    for (int i = 0; i < 5; ++i) Cell(3, 1).CollectLastItem(true, nullptr);
    Hit(Strike::Hammer, kEmitter);
    EXPECT_EQ(CountOf(Doll), 2);
}

TEST_F(EmitterTest, FoodLandsOnlyWhereItCanFall) {
    StartWith("FoodThrower", "goal Doll:4 30");
    // 30 hits give 10 throws, fewer than the 12 cells allowed, so all of them find a place. Column
    // 3 is barred because the emitter stands at its foot, and row 1 because food there has no way
    // left to fall.
    for (int i = 0; i < 30; ++i) Hit(Strike::Hammer, kEmitter);
    EXPECT_EQ(CountOf(Doll), 10);
    for (GridIndex at : PLAY_CELLS)
        if (at.x == kEmitter.x || at.y == 1) EXPECT_NE(TypeAt(at.x, at.y), Doll) << at.ToString();
}

TEST_F(EmitterTest, BallsInTheAirDoNotLandInTheNextLevel) {
    StartWith("BallGenerator", "goal Ball 9");
    Charge(2);
    Deal(Strike::Match, kEmitter);
    // The sound marks the moment when the balls are in the air, which is when the next level has
    // to begin.
    ASSERT_TRUE(RunUntil([&] { return audio.TimesPlayed(EClipName::BallCannonShot) > 0; }));

    StartWith("BallGenerator", "goal Ball 9");
    RunFor(2);
    EXPECT_EQ(CountOf(Ball), 0);
    // Three fresh hits are needed and give one wave, so no charge carried over either.
    Charge(3);
    EXPECT_EQ(CountOf(Ball), 3);
}

}  // namespace
}  // namespace yumbo
