/*
 * Launches the game at a chosen level and checks what the home page shows and where its Play
 * button leads. Tests reach the state they need by winning a level and going home, by changing the
 * profile or broadcasting events directly, or by restarting after the clock or the assets have
 * changed. Popups may lie over the page on arrival, so tests that need it free first back out
 * until Play can be tapped.
 */
#include "board/api/ILevelManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "look/Kit.h"
#include "menu/api/IEpisodeHandler.h"
#include "menu/api/IMainMenuHome.h"
#include "menu/api/MenuSlots.h"
#include "menu/episodes/EpisodeHandler.h"
#include "menu/home/HomeWidget.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"
#include "standins/server/ServerControls.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

// Has to equal the game's own highest level, which the league test asserts before relying on it. A
// player at 281 is past the levels and gets the league from the Play button.
constexpr int kLastLevel = 280;

class HomePageTest : public GameTest {
protected:
    void AwaitInput() {
        BackOutUntil([&] { return game->CanTap("MainMenu/Play"); });
    }
    // The picture now behind the home page. Tests compare it before and after a change of episode.
    static Sprite HomePicture() {
        return dynamic_cast<Component&>(Service<IMainMenuHome>())
            .GetNode()
            .Find("Background")
            ->Require<ui::Image>()
            .GetSprite();
    }
};

TEST_F(HomePageTest, WinningAnEpisodesLastLevelCelebratesTheNext) {
    // Level 20 ends the first episode and 21 opens the second. Giving the second a known picture,
    // added before the game starts, lets the test recognise it on the page.
    Launch({.level = 20,
            .prepare = [] { Assets::Add("backgrounds1", "Background2", BackgroundElement{"ui/page", "ui/page"}); }});
    EXPECT_NE(HomePicture(), Sprite("ui/page"));
    WinAndGoHome();
    // Until the celebration has been seen, the page holds back: Play is out of reach and the old
    // level number still shows.
    EXPECT_FALSE(game->CanTap("MainMenu/Play"));
    EXPECT_TRUE(Shows("Level  20"));

    WaitForScreen("EpisodeUnlock");
    EXPECT_FALSE(game->CanTap("EpisodeUnlock/Continue"));
    // The button comes some time after the screen itself, so it is waited for, not tapped at once.
    game->WaitUntil([&] { return game->CanTap("EpisodeUnlock/Continue"); }, "the button", 10);
    EXPECT_TRUE(Shows(Localized("EpisodeTitle2")));
    game->Tap("EpisodeUnlock/Continue");
    AwaitInput();
    EXPECT_TRUE(Shows("Level  21"));
    EXPECT_EQ(HomePicture(), Sprite("ui/page"));
    // The unlock has been used up, so the same episode is not celebrated again.
    EXPECT_FALSE(Service<IEpisodeHandler>().CheckForEpisodeUnlock({}));

    TapAndSettle("MainMenu/Background");
    game->Wait(0.5);
    EXPECT_TRUE(Shows("Level 21-40"));
    game->Press(Key::Back);
    game->Press(Key::Back);
    game->Wait(0.5);
    EXPECT_TRUE(game->CanTap("MainMenu/Play"));
}

TEST_F(HomePageTest, BackingOutOfTheCelebrationStillFreesTheMenu) {
    Launch({.level = 20});
    WinAndGoHome();
    WaitForScreen("EpisodeUnlock");
    // Leaves by backing out, without waiting for the celebration's own button; the menu must still
    // open up and move on to level 21.
    AwaitInput();
    EXPECT_TRUE(Shows("Level  21"));
}

TEST_F(HomePageTest, EveryEpisodeHasItsTitleAndPictures) {
    Launch();
    const auto& episodes = Service<IEpisodeHandler>();
    for (int episode = 1; episode <= EpisodeHandler::kChampionEpisode; ++episode) {
        const auto [bundle, name] = EpisodeHandler::BackgroundAddress(episode);
        const auto pair = Assets::Load<BackgroundElement>(bundle, name);
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_TRUE(pair) << episode;
        EXPECT_TRUE(pair->MenuBackground() && pair->GameBackground()) << episode;
        EXPECT_TRUE(episodes.GetEpisodeBackground(episode) && episodes.GetEpisodeLockBackground(episode)) << episode;
        EXPECT_NE(Localized(episodes.GetEpisodeTitle(episode)), "") << episode;
    }
}

TEST_F(HomePageTest, AMissingBackgroundStopsNothing) {
    ExpectError("There is no Background2 asset");
    Launch({.prepare = [] { Assets::Remove("backgrounds1", "Background2"); }});
    const Sprite before = HomePicture();
    // Level 21 belongs to the second episode, whose picture was removed before the launch. The
    // update finds none and has to leave the current picture in place.
    Service<IPlayerProfile>().SetCurrentLevel(21);
    Service<IEpisodeHandler>().UpdateBackgroundElements();
    game->Wait(1);
    EXPECT_EQ(HomePicture(), before);

    game->Restart();
    game->ReachHome();
    EXPECT_TRUE(game->CanTap("MainMenu/Play"));
}

TEST_F(HomePageTest, WinningTheLastLevelLeadsToTheLeague) {
    Launch({.level = kLastLevel});
    ASSERT_EQ(Service<ILevelManager>().MaxGameLevel(), kLastLevel);
    WinAndGoHome();
    BackOutUntil([&] { return TopScreen() == "LeagueEpisode"; });
    // The back key must not close this screen: the tap on its button right after needs it still
    // open.
    game->Press(Key::Back);
    TapAndSettle("LeagueEpisode/Continue");
    AwaitInput();
    EXPECT_TRUE(Shows("League 1"));
    game->Tap("MainMenu/Play");
    WaitForScreen("LeagueScreen");
}

// An unavailable service is shown as a connection problem, an internal error as a plain message.
// The empty screen name at the end also proves that no wait overlay stayed behind.
TEST_F(HomePageTest, AFailedLeagueRequestSaysSoAndLeavesNoOverlay) {
    Launch({.level = kLastLevel + 1});
    for (const auto& [status, screen] : {std::pair{HttpStatusCode::ServiceUnavailable, "InternetConnectionScreen"},
                                         {HttpStatusCode::InternalServerError, "DialogScreen"}}) {
        game->Server().Controls().Fail("League/LeagueData", status, 1);
        game->Tap("MainMenu/Play");
        WaitForScreen(screen);
        TapAndSettle(std::string(screen) + "/Continue");
        game->Wait(0.5);
        EXPECT_EQ(TopScreen(), "");
    }
}

TEST_F(HomePageTest, APlayerWithoutANameIsAskedForOneAtLevel32) {
    Launch({.level = 31});
    WinAndGoHome();
    // Other popups may come first on the way home; they are backed out of until the name is asked
    // for.
    BackOutUntil([&] { return TopScreen() == "InputPopupScreen"; });
    TapAndSettle("InputPopupScreen/Input");
    game->Type("Marigold");
    game->Tap("InputPopupScreen/Submit");
    WaitForScreen("DialogScreen");
    EXPECT_EQ(Service<IPlayerProfile>().PlayerNikeName(), "Marigold");
    TapAndSettle("DialogScreen/Continue");
    AwaitInput();
}

TEST_F(HomePageTest, ThePlayButtonPutsLivesBeforeARatingAndARatingBeforeTheLevel) {
    Launch({.level = 5});
    // Gives the screen that Play leads to, then closes it and runs a frame, so that the next press
    // starts from the bare page.
    const auto press = [&] {
        game->Tap("MainMenu/Play");
        const std::string screen = TopScreen();
        Screens().CloseAllElement();
        game->Frame();
        return screen;
    };
    // After these ten wins Play still leads to the level. The eleventh, below, makes a rating due,
    // but with no lives left that screen goes first. The rating stays due until a life is back, is
    // asked for once, and then the level follows.
    for (int win = 0; win < 10; ++win) Events().BroadcastEvent(ETypeEvent::OnWinGamePlay, 4, 100u);
    EXPECT_EQ(press(), "PlayScreen");
    Events().BroadcastEvent(ETypeEvent::OnWinGamePlay, 4, 100u);

    auto& profile = Service<IPlayerProfile>();
    profile.RemoveHeart(5);
    EXPECT_EQ(press(), "OutOfLivesMainMenuScreen");
    profile.AddHeart(1);
    EXPECT_EQ(press(), "RateUsScreen");
    EXPECT_EQ(press(), "PlayScreen");
}

TEST_F(HomePageTest, AFullPageLeavesEveryButtonWithinReach) {
    // Five made-up event widgets fill the page without needing live events. They are registered
    // before each launch, so that the home finds them when it is built.
    const auto addWidgets = [] {
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            RegisterEventWidget(
                name, [](Node& node) { look::BuildOn(node, HomeWidget("ui/gift", look::Label("Full")).OnTap({})); });
        }
    };
    for (const Vec2& size : {Vec2{540, 960}, {540, 1170}, {1080, 2340}, {768, 1024}, {1600, 900}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        game.reset();
        Launch({.size = size, .level = 40, .prepare = addWidgets});
        Node& home = dynamic_cast<Component&>(Service<IMainMenuHome>()).GetNode();
        const Rect play = ui::RectOf(*home.Find("Play")).WorldRect();
        const auto& canvas = *home.GetInParent<ui::Canvas>();
        // World height of one canvas unit, so that sizes can be held against the touch size at any
        // window shape. If a canvas 1920 units high were 960 high in the world, this would be 0.5,
        // and a button 60 high would count as 120 units.
        const float unit = ui::RectOf(canvas.GetNode()).WorldRect().Height() / canvas.Size().y;
        const auto names = {"A", "B", "C", "D", "E", "FreeCoins", "DailyBonus", "StarTournament", "TeamTournament"};
        // Switched on by hand, whether or not the offer or tournament behind each would show it
        // now.
        for (const char* name : names) home.FindDeep(name)->SetActive(true);
        game->Wait(0.5);
        const auto rectOf = [&](const char* name) { return ui::RectOf(*home.FindDeep(name)).WorldRect(); };
        for (const char* name : names) {
            EXPECT_TRUE(game->CanTap(std::string("MainMenu/") + name)) << name;
            // The widget's lower y edge lies beyond Play's upper one, so no widget shares any
            // height with Play.
            EXPECT_GT(rectOf(name).min.y, play.max.y) << name;
            EXPECT_GE(rectOf(name).Height() / unit, look::kTouchSize) << name;
            for (const char* other : names) {
                if (other != name) EXPECT_FALSE(rectOf(name).Overlaps(rectOf(other))) << name << " and " << other;
            }
        }
    }
}

TEST_F(HomePageTest, TheStarTournamentsButtonShowsTimeAndRankUntilARefresh) {
    Launch({.level = 5});
    Service<IPlayerProfile>().SetStarTournamentRate(37);
    constexpr int star = static_cast<int>(ETournamentType::Star);
    // A tournament of another type must not bring up the team's button.
    Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, static_cast<int>(ETournamentType::Chest), true, 60);
    // 3661 seconds are one hour, one minute and one second, shown as "1 :01 :01"; 37 is the rank
    // set above.
    Events().BroadcastEvent(ETypeEvent::OnTournamentStateUpdate, star, true, 3661);
    game->Frame();
    EXPECT_FALSE(game->CanTap("MainMenu/TeamTournament"));
    EXPECT_TRUE(Shows("1 :01 :01") && Shows("37"));

    Events().BroadcastEvent(ETypeEvent::OnTournamentTimeUpdate, star, 0);
    Service<IMainMenuHome>().UpdateIcon(true);
    game->Wait(1);
    EXPECT_TRUE(Shows(Localized("End")));

    // A refresh of the progress takes the button away at once, with no frame in between.
    Events().BroadcastEvent(ETypeEvent::OnRefreshProgress);
    EXPECT_FALSE(game->CanTap("MainMenu/StarTournament"));
}

TEST_F(HomePageTest, TheDailyButtonComesBackADayAfterItWasUsed) {
    Launch({.level = 34});
    EXPECT_TRUE(game->CanTap("MainMenu/DailyBonus"));
    Service<IMainMenuHome>().UseDailyBonus();
    // The skips add up: after 23 hours the button is still away, and 2 more make 25, past a full
    // day.
    for (const auto& [hours, isOffered] : {std::pair{23, false}, {2, true}}) {
        game->Restart(Driver::Exit::Quit, [&] { game->Clock().Skip(TimeSpan::FromHours(hours)); });
        game->ReachHome();
        EXPECT_EQ(game->CanTap("MainMenu/DailyBonus"), isOffered);
    }
}

}  // namespace
}  // namespace yumbo
