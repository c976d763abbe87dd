#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/data/LevelText.h"
#include "engine/core/Local.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IConfigurationManager.h"
#include "gameflow/api/TutorialSignals.h"
#include "gameflow/tutorial/TutorialManager.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"
#include "presentation/api/IPowerUpManager.h"
#include "presentation/api/PowerUpKind.h"
#include "support/GameTest.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

// The smallest group of red from (1, 5), then a ball, and the smallest group of green from kGreen.
constexpr int kGreen = kSmallestGroup + 2;
const std::string kSmallLevel = fmt::format("goal red {}\ngroup ? blue green\nboard at 1 5\n{} Ball {}", kSmallestGroup,
                                            SmallestGroup("r"), SmallestGroup("g"));

class TutorialTest : public GameTest {
protected:
    // Plays the small level, with the order of tutorials and the tutorial "Custom" as given.
    void LaunchWith(int level, const std::optional<std::string>& order = {}, const std::string& custom = {});

    void RecordStages() {
        Local<TutorialSignals>().OnTutorialFinished.Add(
            Unowned([this](std::string name, std::string stage) { finished.push_back(name + " " + stage); }));
    }

    bool HasFinished(const std::string& stage) const { return std::ranges::count(finished, stage) == 1; }

    // From the home page into the level, past the tutorial over its popup if there is one.
    void Play() {
        TapAndSettle("MainMenu/Play");
        if (game->IsTutorialRunning()) game->FinishTutorial();
        if (!game->IsInLevel()) TapAndSettle("PlayScreen/Play");
        game->WaitUntil([&] { return game->IsInLevel(); }, "the level");
        game->Settle();
    }

    void WinAndContinue() {
        ASSERT_TRUE(game->Bot().won);
        TapAndSettle("LevelCompletedScreen/Continue");
        game->Wait(3);
        game->Settle();
    }

    static int PlayerLevel() { return Service<IPlayerProfile>().GetCurrentLevel(); }
    static int Moves() { return Service<ILevelManager>().RemainMove(); }

    std::vector<std::string> finished;
};

void TutorialTest::LaunchWith(int level, const std::optional<std::string>& order, const std::string& custom) {
    Launch({.level = level, .prepare = [=] {
                if (order) {
                    Assets::Add(IConfigurationManager::BundleName, TutorialManager::TUTORIAL_CONFIG_BUNDLE_NAME,
                                AssetDecoder<TutorialConfigData>::Decode(*order, "order"));
                }
                if (!custom.empty()) {
                    Assets::Add(TutorialManager::TUTORIAL_SPOT_BUNDLE_NAME, "Custom",
                                AssetDecoder<TutorialSpotData>::Decode(custom, "Custom"));
                }
            }});
    Assets::Add("leveldata", fmt::format("Level{}", level), ParseLevel(kSmallLevel));
    RecordStages();
}

TEST_F(TutorialTest, ANewPlayerIsLedThroughEveryStageOfTheFirstEightLevels) {
    Launch();
    RecordStages();
    while (PlayerLevel() <= 8) {
        SCOPED_TRACE(PlayerLevel());
        if (!game->IsInLevel()) Play();
        ASSERT_NO_FATAL_FAILURE(WinAndContinue());
        if (!game->IsInLevel()) game->ReachHome();
    }

    const auto config = Assets::Load<TutorialConfigData>(IConfigurationManager::BundleName, "TutorialConfigData");
    std::vector<std::string> expected;
    for (const TutorialOrder& entry : config->_tutorialOrder) {
        if (entry._tutorialLevel > 8) break;
        const size_t stages = Assets::Load<TutorialSpotData>("tutorialdata", entry._tutorialKey)->_stages.size();
        for (size_t stage = 1; stage <= stages; ++stage)
            expected.push_back(fmt::format("{} stage{}", entry._tutorialKey, stage));
    }
    EXPECT_EQ(finished, expected);
}

TEST_F(TutorialTest, OnlyTheShownGroupReactsAndAnUnfinishedTutorialComesBack) {
    Launch();
    game->Start(1);
    const int moves = Moves();
    game->TapCell({2, 7});
    game->Press(Key::Back);
    game->Wait(1);
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(TopScreen(), "");
    EXPECT_FALSE(game->CanTap("GameHUD/Options"));
    game->TapCell({4, 5});
    EXPECT_EQ(Moves(), moves - 1);

    game->Restart();
    game->Start(1);
    ASSERT_TRUE(game->IsTutorialRunning());
    game->FinishTutorial();
    EXPECT_TRUE(game->CanTap("GameHUD/Options"));

    game->Restart();
    game->Start(1);
    EXPECT_FALSE(game->IsTutorialRunning());
}

// Those whose tutorials may be passed over are, in turn, tried and passed over. The hammer's must be tried.
TEST_F(TutorialTest, APowerUpMayBeTriedOrPassedOver) {
    bool arms = false;
    for (const PowerUpKind& kind : PowerUpKinds()) {
        SCOPED_TRACE(kind.name);
        const int level = kind.unlockLevel;
        LaunchWith(level);
        game->Start(level);
        ASSERT_TRUE(game->IsTutorialRunning());
        if (!game->CanTap("Tutorial/Continue")) continue;
        arms = !arms;
        TapAndSettle(arms ? fmt::format("GameHUD/{}", kind.name) : "Tutorial/Continue");
        EXPECT_FALSE(game->IsTutorialRunning());
        EXPECT_EQ(Service<IPowerUpManager>().IsPowerUpActive(), arms);
        game->TapCell({1, 5});
        WaitForScreen("LevelCompletedScreen", 120);
    }
}

TEST_F(TutorialTest, WinsLeadToTheLevelChestAndTheDailyBonus) {
    for (const auto& [level, stage] : {std::pair{9, "LevelChestTutorial stage1"}, {33, "DailyTutorial stage1"}}) {
        SCOPED_TRACE(level);
        LaunchWith(level);
        Play();
        WinAndContinue();
        game->ReachHome();
        EXPECT_TRUE(HasFinished(stage));
        EXPECT_TRUE(game->CanTap("MainMenu/Play"));
    }
}

TEST_F(TutorialTest, ACardOfALoneItemHasAButtonAndAMissedTutorialDoesNotBlockIt) {
    LaunchWith(9, "9 BoostsTutorial\n10 TutorialMatch card=Ball");
    game->Start(9);
    WinAndContinue();
    game->ReachHome();
    Assets::Add("leveldata", "Level10", ParseLevel(kSmallLevel));
    game->Start(10);
    EXPECT_TRUE(Shows("Tap two or more"));
    TapAndSettle("Tutorial/Continue");
    EXPECT_EQ(finished, std::vector<std::string>{"TutorialMatch stage1"});
}

TEST_F(TutorialTest, AStageThatCannotBePlayedEndsItsTutorial) {
    // Beside the small level's groups, yellow cubes too few for a move.
    const std::string tooFew = fmt::format("goal red {}\ngroup ? blue green\nboard at 1 5\n{} Ball {}", kSmallestGroup,
                                           SmallestGroup("r"), TooFewForAMove("y"));
    const std::string yellow = fmt::format("ShowSameItems at={},5 item=yellow", kSmallestGroup + 2);
    for (const std::string& stage : {std::string("ShowSameItems at=1,9 item=orange"),
                                     std::string("ShowPowerUp powerup=Sauce arrow=MarkPowerUp"), yellow}) {
        SCOPED_TRACE(stage);
        LaunchWith(9, "9 Custom", fmt::format("{} text=TutorialMatch\nShowGoal text=TutorialGoals", stage));
        if (stage == yellow) Assets::Add("leveldata", "Level9", ParseLevel(tooFew));
        game->Start(9);
        EXPECT_FALSE(game->IsTutorialRunning());
        EXPECT_EQ(TutorialManager::TutorialLevel(), 1);
        EXPECT_TRUE(game->Bot().won);
    }
}

// The tutorial of the seventh level, with a bomb and a cube from before the level where the two rockets hit them. The
// cube then turns cubes into bombs and fires them one by one, with moments between in which nothing is in flight: the
// stage about two bombs must wait for the end of it, and not point at bombs that the chain is about to take.
TEST_F(TutorialTest, AStageAfterAChainOfBlastsShowsWhatIsLeftOfTheBoard) {
    LaunchWith(7);
    Assets::Add("leveldata", "Level7", ParseLevel(R"(
        goal red 26
        group ? red green yellow blue
        key H Rocket:horizontal
        key B Bomb
        key C Cube:red
        board at 1 1
        r r . . . . . g g
        r y b . . . b y g
        y y b g r C b y y
        . g r y H H r g .
        . . r y b B r . .
        . b g g b g g b .
        y b r y r y r b y
        y g r b . b r g y
        . B B . . . y y .)"));
    game->Start(7);
    ASSERT_TRUE(game->IsTutorialRunning());
    const int moves = Moves();
    game->FollowTutorial();
    ASSERT_EQ(Moves(), moves - 1);
    // A player who reads the next message before tapping.
    game->Wait(5);
    EXPECT_NO_THROW(game->FinishTutorial());
    EXPECT_TRUE(game->CanTap("GameHUD/Options"));
    EXPECT_TRUE(game->Bot().won);
}

// As when a chain of blasts outlasts the wait before the stage.
TEST_F(TutorialTest, AGroupTakenAwayBeforeItIsTappedEndsItsTutorial) {
    LaunchWith(9, "9 Custom",
               fmt::format("ShowSameItems at={},5 item=green text=TutorialMatch\nShowGoal text=TutorialGoals", kGreen));
    game->Start(9);
    ASSERT_TRUE(game->IsTutorialRunning());
    for (int x = kGreen; x < kGreen + kSmallestGroup; ++x)
        Service<IGridManager>().GetCell(x, 5).ClearInsideItem(true, false);
    game->Wait(0.5);
    EXPECT_FALSE(game->IsTutorialRunning());
    EXPECT_TRUE(game->CanTap("GameHUD/Options"));
}

TEST_F(TutorialTest, WinningTheLevelEndsItsTutorial) {
    LaunchWith(9, "9 Custom",
               fmt::format("ShowSameItems at=1,5 item=red text=TutorialMatch\nLockAndWait ms=100\n"
                           "ShowSameItems at={},5 item=green text=TutorialMatch",
                           kGreen));
    game->Start(9);
    game->FollowTutorial();
    WaitForScreen("LevelCompletedScreen", 120);
    EXPECT_FALSE(game->IsTutorialRunning());
    TapAndSettle("LevelCompletedScreen/Continue");
    game->WaitUntil([&] { return game->CanTap("MainMenu/Play"); }, "the home page");
}

TEST_F(TutorialTest, AFullStarChestIsPointedOutOnce) {
    Launch({.level = 3});
    Service<IPlayerProfile>().AddStars(20);
    Events().BroadcastEvent(ETypeEvent::OnClaimChest);
    ASSERT_TRUE(game->IsTutorialRunning());
    game->FinishTutorial();
    EXPECT_EQ(TopScreen(), "ClaimChest");
    Service<ITutorialManager>().CheckForOpenChestTutorial();
    EXPECT_FALSE(game->IsTutorialRunning());
}

TEST_F(TutorialTest, AnEventsTutorialCallsBackWhenDismissed) {
    Launch({.level = 40});
    int calls = 0;
    Service<ITutorialManager>().ShowEventTutorial(ETutorialEvent::KittyBank, "KittyBankTutorial",
                                                  Unowned([&] { ++calls; }), 0);
    TapAndSettle("Tutorial/Continue");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(game->CanTap("MainMenu/Play"));
}

TEST_F(TutorialTest, EveryListedTutorialCanBeReachedAndHasItsTexts) {
    Launch();
    const auto config = Assets::Load<TutorialConfigData>(IConfigurationManager::BundleName, "TutorialConfigData");
    ASSERT_TRUE(config);
    EXPECT_TRUE(std::ranges::is_sorted(config->_tutorialOrder, {}, &TutorialOrder::_tutorialLevel));
    int lastLevel = 0;
    for (const TutorialOrder& entry : config->_tutorialOrder) {
        SCOPED_TRACE(entry._tutorialKey);
        const auto file = Assets::Load<TutorialSpotData>("tutorialdata", entry._tutorialKey);
        ASSERT_TRUE(file || entry.card);
        const TutorialSpotData data = entry.card ? MakeCardTutorial(entry) : *file;
        // Play begins once in a level, and before anything else that is listed under it.
        if (data._eventTrigger == ETypeEvent::OnGamePlayStartUp) EXPECT_GT(entry._tutorialLevel, lastLevel);
        lastLevel = entry._tutorialLevel;
        for (const StageData& stage : data._stages) {
            if (!stage._textKey.empty())
                EXPECT_NE(Localized(stage._textKey).find(' '), std::string::npos) << stage._textKey;
        }
    }
}

TEST_F(TutorialTest, AStageCanAskForACodeLoadALevelOrRunTogetherWithTheNext) {
    LaunchWith(9, "9 Custom", R"(
        trigger OnLastTutorial
        RefillCodeRegister
        LoadLevel level=9
        LockAndWait ms=4000 continues
        ShowGoal text=TutorialGoals arrow=MarkPopup)");
    Events().BroadcastEvent(ETypeEvent::OnLastTutorial);
    game->Settle();
    TapAndSettle("EnterCodeInviteScreen/Close");
    game->Wait(5);
    EXPECT_EQ(finished, (std::vector<std::string>{"Custom stage1", "Custom stage2", "Custom stage3"}));
    EXPECT_TRUE(game->IsInLevel());
    TapAndSettle("Tutorial/Continue");
    EXPECT_TRUE(HasFinished("Custom stage4"));
    EXPECT_TRUE(game->CanTap("GameHUD/Options"));
}

// On the way into level 25 the Treasure Hunt's popup comes in by itself while the level loads, as the events arrive.
// The mixer's tutorial waits until it has gone, rather than explain the power-up under it.
TEST_F(TutorialTest, ALevelsTutorialWaitsForThePopupOverTheLevel) {
    game.emplace(DriveOptions{.level = 25});  // the home page, still signing in
    TapAndSettle("MainMenu/Play");
    TapAndSettle("PlayScreen/Play");
    game->WaitUntil([&] { return game->IsInLevel() && TopScreen() == "TreasureHuntScreen"; }, "the hunt's popup", 10);
    game->Wait(3);
    EXPECT_FALSE(Shows(Localized("TutorialMixer")));
    EXPECT_FALSE(game->CanTap("Tutorial/Continue"));

    TapAndSettle("TreasureHuntScreen/Continue");
    game->WaitUntil([] { return Shows(Localized("TutorialMixer")); }, "the mixer's tutorial", 5);
    EXPECT_EQ(TopScreen(), "");
    TapAndSettle("GameHUD/Mixer");
    EXPECT_TRUE(Service<IPowerUpManager>().IsPowerUpActive());
}

// A popup that stands over the home page as its show-up ends: the daily bonus's tutorial raises the daily bonus only
// once it has gone, so that no tap meant for the popup lands on the daily bonus and ends the tutorial unseen.
TEST_F(TutorialTest, TheDailyBonusTutorialWaitsForThePopupOverTheHomePage) {
    LaunchWith(33);
    Events().ListenToEvent(ETypeEvent::OnAllShowGroupsDone,
                           Unowned([] { Screens().ShowAsync("SettingMainMenuScreen"); }));
    Play();
    WinAndContinue();
    // The popups of the live events come first, and are closed one by one.
    for (int round = 0; round < 20 && TopScreen() != "SettingMainMenuScreen"; ++round) {
        if (!TopScreen().empty()) game->Press(Key::Back);
        game->Wait(1);
    }
    ASSERT_EQ(TopScreen(), "SettingMainMenuScreen");
    game->Wait(2);
    EXPECT_FALSE(Shows(Localized("TutorialDaily")));
    EXPECT_FALSE(game->CanTap("Tutorial/DailyBonus"));

    TapAndSettle("SettingMainMenuScreen/Close");
    game->WaitUntil([] { return Shows(Localized("TutorialDaily")); }, "the daily bonus's tutorial", 5);
    EXPECT_FALSE(HasFinished("DailyTutorial stage1"));
    TapAndSettle("Tutorial/DailyBonus");
    EXPECT_EQ(TopScreen(), "DailyBonusScreen");
    EXPECT_TRUE(HasFinished("DailyTutorial stage1"));
}

}  // namespace
}  // namespace yumbo
