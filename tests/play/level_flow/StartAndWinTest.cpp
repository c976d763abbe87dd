/*
 * Plays the way into a level and out of it again through the real menus: start popup, goals,
 * board, result and back to the menu. The tests drive the widgets by name, then compare what the
 * player sees with the level, the profile and the board. Boosts are followed from the popup to the
 * cells they land on, including a purchase made on the way. The remaining tests cover the league
 * past the last level and how the music is muted, remembered and faded.
 */
#include "LevelFlowTest.h"
#include "board/api/EItemType.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/tutorial/TutorialUI.h"
#include "player/api/Unlocks.h"

namespace yumbo {
namespace {

using StartAndWinTest = LevelFlowTest;

// Captures the board afresh on each call and passes over cells with nothing inside before asking
// for a type. The capture is used unchecked, so call this only while a board is up.
int CountOnBoard(EItemType type) {
    return static_cast<int>(std::ranges::count_if(BoardView::Capture()->cells, [type](const CellView& cell) {
        return cell.inside && cell.inside->ItemType() == type;
    }));
}

TEST_F(StartAndWinTest, TheFirstLevelLeadsIntoTheSecondAndThatToTheMenu) {
    std::vector<std::string> played;
    // The listener has to be in place before the game starts, since the menu music that is counted
    // first plays during the launch.
    Launch({.server = "none", .prepare = [&] {
                AudioMixer::Main().OnPlayed.Add(Unowned([&](std::string clip) { played.push_back(clip); }));
            }});
    const auto timesPlayed = [&](EClipName clip) { return std::ranges::count(played, ClipFileName(clip)); };
    EXPECT_EQ(timesPlayed(EClipName::MainMenuMusic), 1);
    TapAndSettle("MainMenu/Play");
    EXPECT_TRUE(Shows("Boosters unlock at level 6"));
    EXPECT_FALSE(game->CanTap("PlayScreen/Rocket"));
    game->Tap("PlayScreen/Play");
    WaitForScreen("LoadingScreen");

    for (const int level : {1, 2}) {
        game->WaitUntil([] { return Shows("Goals"); }, "the goals");
        EXPECT_EQ(Level().LevelId(), level);
        EXPECT_TRUE(Hud().IsInputLock());
        game->Settle();
        // The level music starts once per level, so the running total equals the level number: 1
        // in the first, 2 in the second.
        EXPECT_EQ(timesPlayed(EClipName::GameMusic1), level);
        EXPECT_TRUE(Node::FindWithTag(TutorialUI::kHandTag));
        ASSERT_TRUE(game->Bot().won);
        EXPECT_TRUE(Shows(fmt::format("Level {}", level)));
        game->Tap("LevelCompletedScreen/Continue");
        WaitForScreen("LoadingScreen");
    }
    WaitForMenu();
    EXPECT_EQ(Profile().GetCurrentLevel(), 3);
    EXPECT_EQ(Profile().HeartCount(), 5);
    // Once at launch and once on the return from the second level.
    EXPECT_EQ(timesPlayed(EClipName::MainMenuMusic), 2);
    // The listener holds a reference to `played`, a local, while the game belongs to the fixture
    // and would outlive it. Closing the game here keeps a late clip from writing to a dead vector.
    game.reset();
}

TEST_F(StartAndWinTest, TheBonusAndTheCelebrationCanBeSkippedThroughTheInputLock) {
    LaunchAt(kLevel, Board(12, true));
    for (const char* skip : {"GameHUD/Skip", "GameHUD/SkipCelebration"}) {
        SCOPED_TRACE(skip);
        // No streak of wins plants its boosts, which could land on the red corner.
        Profile().ResetCrownRushLevel(false);
        PlayFromMenu();
        game->TapCell({1, 1});
        game->WaitUntil([&] { return game->CanTap(skip); }, skip);
        // The lock holds back the board, but the skip button has to work in spite of it.
        EXPECT_TRUE(Hud().IsInputLock());
        game->Tap(skip);
        WaitForScreen("LevelCompletedScreen", 0.5);
        EXPECT_FALSE(game->CanTap("LevelCompletedScreen/Continue"));
        // Back is pressed while Continue can't be tapped yet. The tap on Close that follows relies
        // on the screen still being there, so this press must not have shut it.
        Back();
        TapAndSettle("LevelCompletedScreen/Close");
        WaitForMenu();
    }
}

TEST_F(StartAndWinTest, AChosenBoostLandsAfterTheGoalsAndAnUnchosenOneDoesNot) {
    LaunchAt(BOOST_UNLOCK_LEVEL, Board(9));
    TapAndSettle("MainMenu/Play");
    game->FinishTutorial();
    // The rocket is toggled once and stays chosen; the bomb is toggled on and off again, so it
    // must neither land nor count.
    for (const char* toggle : {"PlayScreen/Rocket", "PlayScreen/Bomb", "PlayScreen/Bomb"}) TapAndSettle(toggle);
    game->Tap("PlayScreen/Play");
    game->WaitUntil([] { return Shows("Goals"); }, "the goals");
    EXPECT_EQ(CountOnBoard(EItemType::Rocket), 0);
    WaitForBoard();
    EXPECT_EQ(CountOnBoard(EItemType::Rocket), 1);
    EXPECT_EQ(CountOnBoard(EItemType::Bomb), 0);
    EXPECT_EQ(Profile().BoostCount(EBoostType::Rocket), 2);
}

TEST_F(StartAndWinTest, BuyingABoostComesBackToThePopupInUseWithTheChoicesKept) {
    for (const auto& [level, popup] : {std::pair<int, std::string>{kLevel, "PlayScreen"}, {kLeague, "LeagueScreen"}}) {
        SCOPED_TRACE(popup);
        game.reset();
        LaunchAt(level, Board(9));
        SetCoins(150);
        while (Profile().BoostCount(EBoostType::Bomb) > 0) Profile().DecreaseBoostCount(EBoostType::Bomb);
        TapAndSettle("MainMenu/Play");
        TapAndSettle(popup + "/Rocket");

        TapAndSettle(popup + "/Bomb");
        WaitForScreen("BuyPowerUpScreen");
        // The purchase takes the popup's place rather than lying over it, so backing out has to
        // bring the same popup up again.
        EXPECT_EQ(game->OpenScreens().size(), 1);
        Back();
        EXPECT_EQ(game->OpenScreens(), std::vector{popup});

        TapAndSettle(popup + "/Bomb");
        TapAndSettle("BuyPowerUpScreen/Buy");
        // Play is tapped without choosing the bomb again, so the purchase itself must have chosen
        // it, and the rocket chosen earlier must have been kept.
        TapAndSettle(popup + "/Play");
        WaitForBoard();
        // The 150 coins set above are exactly the price, so nothing is left.
        EXPECT_EQ(Profile().CoinCount(), 0);
        EXPECT_EQ(Profile().BoostCount(EBoostType::Bomb), 2);
        EXPECT_EQ(CountOnBoard(EItemType::Rocket) + CountOnBoard(EItemType::Bomb), 2);
    }
}

TEST_F(StartAndWinTest, PastTheLastLevelTheLeagueIsPlayed) {
    LaunchAt(kLeague, Board(30, true));
    PlayFromMenu();
    EXPECT_EQ(Level().LevelId(), Level().LeagueStartIndex());
    ASSERT_TRUE(game->Bot().won);
    EXPECT_TRUE(Shows("League 1"));
}

TEST_F(StartAndWinTest, MusicMutedInALevelStaysMutedAfterARestart) {
    LaunchAt(kLevel, Board(9));
    PlayFromMenu();
    TapAndSettle("GameHUD/Options");
    game->Wait(0.5);
    TapAndSettle("GameHUD/Music");
    game->Restart();
    game->ReachHome();
    PlayFromMenu();
    // Only the music was muted; the sound effects have their own setting and must come through the
    // restart still on.
    EXPECT_FALSE(Service<IAudioManager>().MusicEnableState());
    EXPECT_TRUE(Service<IAudioManager>().SFXEnableState());

    TapAndSettle("GameHUD/Options");
    game->Wait(0.5);
    TapAndSettle("GameHUD/Music");
    EXPECT_TRUE(Service<IAudioManager>().MusicEnableState());
}

TEST_F(StartAndWinTest, TheMusicFadesOutEvenWhenEveryTaskIsDropped) {
    LaunchAt(kLevel, Board(9));
    Service<IAudioManager>().StopCurrentLoopSource();
    // The tasks are dropped right after the stop, so a fade that ran as a task would end here with
    // the music still loud.
    Tasks().RemoveAllTasks();
    game->Wait(2);
    Node& music = *dynamic_cast<Component&>(Service<IAudioManager>()).GetNode().Find("LoopPillar");
    // Takes the quietest of the music sources, as another may rightly be playing. The minimum
    // needs at least one source under the node.
    EXPECT_LT(std::ranges::min(music.GetAllInChildren<AudioSource>(), {}, &AudioSource::Volume)->Volume(), 0.01f);
}

}  // namespace
}  // namespace yumbo
