/*
 * Drives the root game manager through broadcast input events and direct calls, then checks the
 * state it reaches, the events it raises and the hearts that remain. The fixture launches a whole
 * game, swaps in a level with a telling number of moves and records events in the order heard.
 * Loading runs over many frames, so the tests poll for a state instead of expecting it at once.
 * The start-up test runs on a bare world, because it must remove an asset before the game starts.
 */
#include "app/Game.h"
#include "board/api/IInputManager.h"
#include "board/api/ILevelManager.h"
#include "board/data/LevelText.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Assets.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/GameflowScreens.h"
#include "gameflow/root/GameManager.h"
#include "player/api/IPlayerProfile.h"
#include "support/GameTest.h"
#include "support/WorldTest.h"

namespace yumbo {
namespace {

using testing::ElementsAre;

// The launch level and the replaced asset share this number. The missing-level test removes
// "Level4" by its literal name, so the two must change together.
constexpr int kLevel = 4;

// A level that can be told from the others by its moves.
void ReplaceLevel(int level, int moves) {
    const std::string text =
        fmt::format("moves {}\nstars 1 2 3\ngoal red 99\ngroup ? red blue\nboard\nr r\n? ?\n", moves);
    Assets::Add("leveldata", fmt::format("Level{}", level), ParseLevel(text, "test"));
}

class RootTest : public GameTest, public Object {
protected:
    // Listening begins after Launch, so what is raised while Launch runs does not enter the
    // recorded list.
    RootTest() {
        Launch({.level = kLevel, .server = "none"});
        ReplaceLevel(kLevel, 17);
        for (const auto event : {ETypeEvent::OnStartLoadingGamePlay, ETypeEvent::OnGamePlayLoaded,
                                 ETypeEvent::OnQuitGamePlay, ETypeEvent::OnMainMenuShowUp}) {
            Events().ListenToEvent(event, Bind(this, [this, event] { heard.push_back(event); }));
        }
    }

    // The cast is to a reference, so another implementation behind the service throws
    // std::bad_cast here instead of giving null.
    static GameManager& Root() { return dynamic_cast<GameManager&>(Service<IVantoGameManager>()); }
    static uint32_t Lives() { return Service<IPlayerProfile>().HeartCount(); }

    // As the popup before a level does.
    void AskForLevel() {
        const auto shown = Screens().ShowAsync<ILoadingScreen>(ILoadingScreen::ScreenName);
        // Result is read only once the request is done, and the click goes out last, when the
        // loading screen is up and initialised.
        game->WaitUntil([&] { return shown.IsDone(); }, "the loading screen");
        shown.Result()->Init(true);
        Inputs().BroadcastInput(EInputEvent::StartLoadGameClick);
    }

    // The state alone is not enough: it can be reached while the loading screen still covers the
    // game, so both conditions must hold in the same poll.
    void WaitFor(EGameState state) {
        game->WaitUntil(
            [&] { return Root().GameState() == state && !Screens().IsScreenInList(ILoadingScreen::ScreenName); },
            "the state");
    }

    std::vector<ETypeEvent> heard;
};

// The last level is exclusive: 400 to 500 gives a cycle of 100 levels, so 100 maps to 499 and 101
// wraps to 400. An empty range, 400 to 400, still yields its start.
TEST(LeagueCycleTest, StopsShortOfTheLastLevel) {
    EXPECT_EQ(LeagueCycleLevel(1, 400, 500), 400);
    EXPECT_EQ(LeagueCycleLevel(100, 400, 500), 499);
    EXPECT_EQ(LeagueCycleLevel(101, 400, 500), 400);
    EXPECT_EQ(LeagueCycleLevel(7, 400, 400), 400);
}

TEST_F(RootTest, ALevelIsEnteredAndLeft) {
    std::vector<std::string> played;
    AudioMixer::Main().OnPlayed.Add(Bind(this, [&](const std::string& clip) { played.push_back(clip); }));
    AskForLevel();
    // Checked without a wait, since the click must change the state before the broadcast returns.
    EXPECT_EQ(Root().GameState(), EGameState::Loading);
    WaitFor(EGameState::GamePlay);
    EXPECT_EQ(Service<ILevelManager>().RemainMove(), 17);
    EXPECT_EQ(Root().GetLocationName(), "Level");

    Inputs().BroadcastInput(EInputEvent::QuitGamePlayClick);
    WaitFor(EGameState::Home);
    using enum ETypeEvent;
    EXPECT_THAT(heard, ElementsAre(OnStartLoadingGamePlay, OnGamePlayLoaded, OnQuitGamePlay, OnMainMenuShowUp));
    EXPECT_THAT(played, testing::Contains("MainMenuMusic"));
    // Quitting a level that was entered costs one heart; the tests that refund or never charge it
    // end at 5.
    EXPECT_EQ(Lives(), 4u);
}

TEST_F(RootTest, ARefreshDropsALoadAndRefundsALevel) {
    AskForLevel();
    // The load is still under way here, so the refresh must drop it: the state returns to Home and
    // OnGamePlayLoaded is never heard.
    Root().IncreaseBrachId();
    Root().OnRefreshQuitGamePlay();
    WaitFor(EGameState::Home);
    EXPECT_THAT(heard, testing::Not(testing::Contains(ETypeEvent::OnGamePlayLoaded)));

    Root().StartLoadingLevel(kLevel);
    Root().OnRefreshQuitGamePlay();
    WaitFor(EGameState::Home);
    EXPECT_EQ(Lives(), 5u);
}

TEST_F(RootTest, AMissingLevelLeadsBackToTheMenuAtNoCost) {
    ExpectError("cannot be loaded");
    Assets::Remove("leveldata", "Level4");
    AskForLevel();
    WaitFor(EGameState::Home);
    Root().StartLoadingLevel(kLevel);
    WaitFor(EGameState::Home);
    EXPECT_EQ(Lives(), 5u);

    // Level 3 exists but level 4 is still removed. Asking for the next level straight after
    // starting level 3 ends in the menu, one heart poorer.
    ReplaceLevel(kLevel - 1, 9);
    Root().StartLoadingLevel(kLevel - 1);
    Inputs().BroadcastInput(EInputEvent::LoadNextLevelContinuously);
    WaitFor(EGameState::Home);
    EXPECT_EQ(Lives(), 4u);
}

TEST_F(RootTest, TheLeagueBeginsAtItsStartIndex) {
    // League level 1 must map to the league's start index, so the 31 moves prove which asset was
    // loaded.
    ReplaceLevel(Service<ILevelManager>().LeagueStartIndex(), 31);
    Root().SetLeagueLevel(1);
    Inputs().BroadcastInput(EInputEvent::ChooseLevelClick);
    AskForLevel();
    game->WaitUntil([&] { return game->IsInLevel(); }, "the level");
    EXPECT_EQ(Root().GetLocationName(), "League");
    EXPECT_EQ(Service<ILevelManager>().RemainMove(), 31);
}

TEST_F(RootTest, TheFirstVisitToTheShopIsRemembered) {
    EXPECT_FALSE(Root().IsOpenShop());
    // The second broadcast shows that a repeated visit does not flip the flag back, and the
    // restart that it was stored.
    Events().BroadcastEvent(ETypeEvent::OnShopOpen, true);
    Events().BroadcastEvent(ETypeEvent::OnShopOpen, true);
    game->Restart();
    EXPECT_TRUE(Root().IsOpenShop());
}

TEST_F(RootTest, APushMessageEndsAtAnAddressOrAReward) {
    std::vector<std::string> opened;
    World::Current().Outside().openUrl = [&](const std::string& url) { opened.push_back(url); };
    // The first message opens nothing, because its reward takes precedence over its address. In
    // the second the key is matched by case, so "url" is passed over for "URL", and the text
    // brings up no screen.
    Root().OnPushMessageRecieved({{"Reward", "5"}, {"URL", "https://a.example"}});
    Root().OnPushMessageRecieved({{"url", "https://b.example"}, {"URL", "https://c.example"}, {"ENMessage", "Hi"}});
    EXPECT_THAT(opened, ElementsAre("https://c.example"));
    EXPECT_FALSE(Screens().IsAnyScreenOpen());
}

using StartUpTest = WorldTest;

TEST_F(StartUpTest, StopsWithoutItsConfiguration) {
    ExpectError("Can not load game manager config");
    // The asset has to go before StartGame, which reads it. The start-up picture staying in place
    // shows that the start stopped there.
    Assets::Remove("streaming", "VantoGameManagerConfig");
    StartGame();
    RunFor(5);
    EXPECT_FALSE(HasGameStarted());
    EXPECT_TRUE(Node::FindWithTag(GameManager::kStartUpPictureTag));
}

}  // namespace
}  // namespace yumbo
