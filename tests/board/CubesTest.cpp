/*
 * Taps cubes on small boards written as text and checks what the move does to the picture, score,
 * moves, neighbours and hints. Later tests cover boards without a move, which are shuffled or
 * lost. Refills come in as purple cubes here, so a p in a picture marks a cell that was filled
 * anew.
 */
#include "ProbeItem.h"
#include "board/api/EItemType.h"
#include "board/api/IInputManager.h"
#include "board/boosts/Cube.h"
#include "board/config/SharedSettings.h"
#include "board/cubes/Bead.h"
#include "board/level/LevelSettings.h"
#include "engine/anim/Animation.h"
#include "engine/core/Input.h"
#include "engine/gfx/Camera.h"
#include "presentation/api/EPowerUpType.h"
#include "support/BoardTest.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

class CubesTest : public BoardTest {
protected:
    CubesTest() { ProbeItem::Register(); }

    static bool Plays(int x, int y, std::string_view clip) { return At(x, y)->GetAnimation().IsPlaying(clip); }
    static std::string SpriteAt(int x, int y) { return At(x, y)->GetObjectiveSprite().Name(); }
};

TEST_F(CubesTest, ALoneCubeShakesAndCostsNothing) {
    Start("g r r");
    Tap(1, 1);
    EXPECT_TRUE(Plays(1, 1, Item::INVALID_ANIMATION_NAME));
    EXPECT_EQ(audio.TimesPlayed(EClipName::InvalidMove), 1);
    EXPECT_EQ(Moves(), 20);
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(hud.IsInputLock());
}

TEST_F(CubesTest, AClickedPairScoresAndTheColumnsFallAndRefill) {
    Start("goal red 5", R"(
        g b y
        r r g)");
    // Press and release are pushed as raw pointer events with frames run after each, so the way
    // from a screen point to a cell is tested as well.
    for (auto type : {RawInput::Type::PointerDown, RawInput::Type::PointerUp}) {
        Input::Push({.type = type, .position = Camera::WorldToPointer(Cell(2, 1).Position())});
        RunFrames();
    }
    Settle();

    // The g and b of the upper row fall into the gap of the red pair, and two new cubes fill in
    // above them. The third column is untouched.
    EXPECT_EQ(Picture(), "p p y / g b g");
    EXPECT_EQ(Score(), 80);
    EXPECT_EQ(Moves(), 19);
    EXPECT_EQ(GoalLeft(EItemType::Bead, EColor::Red), 3);
    EXPECT_EQ(At(1, 2)->Position(), Cell(1, 2).Position());
}

TEST_F(CubesTest, GroupSizeDecidesThePreviewTheBoostAndTheScore) {
    struct Case {
        const char* row;
        const char* preview;
        EItemType boost;
        int score;
    };
    // Five or six cubes make a rocket, seven or eight a bomb and nine a cube. The scores fit 20 *
    // (n - 1) * (n + 2): four cubes give 20 * 3 * 6 = 360, nine give 20 * 8 * 11 = 1760.
    for (const auto& [row, preview, boost, score] : {
             Case{"r r r r g b g b g", "board/cube_red", EItemType::Bead, 360},
             {"r r r r r b g b g", "board/cube_rocket_red", EItemType::Rocket, 560},
             {"r r r r r r g b g", "board/cube_rocket_red", EItemType::Rocket, 800},
             {"r r r r r r r b g", "board/cube_bomb_red", EItemType::Bomb, 1080},
             {"r r r r r r r r g", "board/cube_bomb_red", EItemType::Bomb, 1400},
             {"r r r r r r r r r", "board/cube_star_red", EItemType::Cube, 1760},
         }) {
        SCOPED_TRACE(row);
        Start(row);
        // The preview shows on the cubes before the tap, and the boost then appears in the tapped
        // cell.
        EXPECT_EQ(SpriteAt(1, 1), preview);
        TapAndSettle(3, 1);
        EXPECT_EQ(TypeAt(3, 1), boost);
        EXPECT_EQ(Score(), score);
    }
    // The board is still that of the last case, whose cube keeps the colour of its group.
    EXPECT_EQ(At<Cube>(3, 1)->ColorType(), EColor::Red);
}

TEST_F(CubesTest, ASmallClearLetsTheNextTapLandOnFallingCubes) {
    // The goal is one more than the green cubes on the board, so it stays unmet when both moves
    // are spent.
    Start(fmt::format("moves 2\ngoal green {}", kSmallestGroup + 1), SmallestGroup("g") + "\n" + SmallestGroup("r"));
    Tap(1, 1);
    RunFrames();
    ASSERT_TRUE(At(1, 1)->IsMoving());
    Tap(1, 1);
    EXPECT_EQ(Moves(), 0);
    EXPECT_TRUE(hud.IsInputLock());
    // The moves are gone, but cubes are still falling, so the level is not yet decided.
    EXPECT_FALSE(Level().IsGameplayEnd());
    Settle();
    EXPECT_EQ(Picture(), SmallestGroup("p") + " / " + SmallestGroup("p"));
}

TEST_F(CubesTest, NeighboursAreHitOnceForEachTouchingCube) {
    Start(R"(
        r! y   Gum
        r  Gum g
        r  r   MetalLego)");
    // The items are looked up before the tap, as clearing the cells below can make them fall
    // elsewhere.
    const auto& lock = static_cast<ProbeItem&>(*Cell(1, 3).LockItem());
    const auto& corner = *At<ProbeItem>(2, 2);
    const auto& apart = *At<ProbeItem>(3, 3);
    Tap(1, 1);

    // The Gum at (2, 2) touches the group at (1, 2) and at (2, 1), so it is hit twice, and only
    // the first hit carries true.
    EXPECT_EQ(corner.sideHits, (std::vector{true, false}));
    EXPECT_EQ(At<ProbeItem>(3, 1)->sideHits, std::vector{true});
    EXPECT_EQ(lock.sideHits, std::vector{true});
    EXPECT_TRUE(apart.sideHits.empty());
    // Three cubes score 200, where four would score 360.
    EXPECT_EQ(Score(), 200) << "the locked cube is no part of the group";
}

TEST_F(CubesTest, FixedAndLockedCellsNeverCostAMove) {
    Start("MetalLego r! r r");
    Tap(1, 1);
    Tap(2, 1);
    // The tap reaches the item, but costs no move.
    EXPECT_EQ(At<ProbeItem>(1, 1)->taps, 1);
    EXPECT_EQ(Picture(), "MetalLego r! r r");
    EXPECT_EQ(Moves(), 20);
}

TEST_F(CubesTest, AGroupPulsesAfterSomeIdleSecondsUnlessAPowerUpIsArmed) {
    const float wait = SharedSettings<LevelManagerConfigurationData>()._hintWaitingTime;
    Start(SmallestGroup("r") + " g b");
    RunFor(wait + 1);
    EXPECT_FALSE(Plays(1, 1, Bead::HINT_ANIMATION_NAME)) << "no hint before the first move";

    TapAndSettle(1, 1);
    // This stops 0.2 seconds short of the wait, and the next run ends 0.2 seconds past it, so the
    // pulse must begin in between.
    RunFor(wait - 0.2f);
    EXPECT_FALSE(Plays(1, 1, Bead::HINT_ANIMATION_NAME));
    RunFor(0.4);
    // The pulsing group is the purple one that refilled the tapped cells.
    for (int x = 1; x <= kSmallestGroup; ++x) EXPECT_TRUE(Plays(x, 1, Bead::HINT_ANIMATION_NAME)) << x;
    EXPECT_FALSE(Plays(kSmallestGroup + 1, 1, Bead::HINT_ANIMATION_NAME));

    Events().BroadcastEvent(ETypeEvent::OnPowerUpSelected, EPowerUpType::Hammer);
    RunFor(wait + 0.2f);
    EXPECT_FALSE(Plays(1, 1, Bead::HINT_ANIMATION_NAME));
    // After the cancel, one wait of the usual length is enough to bring the pulse back.
    Inputs().BroadcastInput(EInputEvent::PowerUpCancelClick, EPowerUpType::Hammer);
    RunFor(wait + 0.2f);
    EXPECT_TRUE(Plays(1, 1, Bead::HINT_ANIMATION_NAME));
}

TEST_F(CubesTest, ADeadBoardIsShuffledUntilItCanBePlayed) {
    Start(R"(
        r g r g
        g r g r)");
    Settle();
    bool hasPair = false;
    for (int x = 1; x <= 4; ++x) {
        // Looking from the bottom row is enough. With two colours, if no bottom cube matches a
        // neighbour, the row above is forced into a checkered pattern as well, and the board has
        // no pair at all.
        hasPair |= Grid().GetCellSameItem({x, 1}, {EItemType::Bead, At(x, 1)->SubType()}).size() > 1;
        EXPECT_EQ(At(x, 1)->Position(), Cell(x, 1).Position());
    }
    EXPECT_TRUE(hasPair);
    // Shuffling moves the cubes without recolouring them, so the four red ones remain.
    EXPECT_EQ(Grid().SearchForItem({EItemType::Bead, EColor::Red}).size(), 4u);
    EXPECT_FALSE(IsOpen("TryAgainScreen"));
}

TEST_F(CubesTest, TheSixthDeadlockInARowLosesTheLevel) {
    int losses = 0;
    // Counts only losses that are not for want of moves.
    Events().ListenToEvent(ETypeEvent::OnLoseGamePlay,
                           Bind(this, [&](int, bool outOfMoves) { losses += !outOfMoves; }));
    // The locked cube makes shuffling look worthwhile, but the two free ones can never meet.
    Start("r g! . r");
    ASSERT_TRUE(RunUntil([] { return IsOpen("TryAgainScreen"); }));
    EXPECT_EQ(TimesLogged("Shuffle count"), 6);
    EXPECT_EQ(losses, 1);
}

TEST_F(CubesTest, ABoardThatNoShuffleCanHelpIsLostAtOnceButABoostIsAMove) {
    Start("r g H");
    RunFor(0.1);
    EXPECT_FALSE(IsOpen("TryAgainScreen"));
    // Each colour occurs once, so no order of the cubes could make a pair.
    Start("r g b");
    RunFor(0.1);
    EXPECT_TRUE(IsOpen("TryAgainScreen"));
}

}  // namespace
}  // namespace yumbo
