/*
 * Plays the main menu as a player would and checks its pager, tabs, header, lives panel, notices
 * and locks. A test launches the game, acts through taps, drags, keys, services or events, lets
 * game time pass, and then reads positions or texts. The waits matter as much as the actions,
 * since pages, counters and notices change over time.
 */
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IHeartManager.h"
#include "look/Kit.h"
#include "menu/api/IMainMenuManagement.h"
#include "menu/api/IMainMenuScroll.h"
#include "menu/frame/MainScrollUpdater.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/Localized.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

class MenuFrameTest : public GameTest {
protected:
    static Node& Part(std::string_view name) { return *Node::FindWithTag("MainCanvas")->FindDeep(name); }
    static float TabWidth(std::string_view tab) { return ui::RectOf(Part(tab)).Size().x; }
    static std::string HeaderCoins() { return Part("Header").Find("Coins")->GetInChildren<ui::Label>()->Text(); }
    static IMainMenuManagement& Menu() { return Service<IMainMenuManagement>(); }

    // The page on which the pager comes to rest.
    float SettledPage() {
        game->Wait(1.5);
        // The scroll position runs from 0 to 1 over five pages, so there are four steps between
        // the ends: 0.75 gives page 3.
        return Service<IMainMenuScroll>().NormalPosition() * 4;
    }
    // The drag is centred on x = 270: -240 runs from 390 to 150, a finger moving left, and 240
    // runs back.
    void Flick(float pixels) { game->Drag({270 - pixels / 2, 400}, {270 + pixels / 2, 400}); }
};

TEST_F(MenuFrameTest, FlicksAndTabsTurnThePages) {
    Launch();
    // The menu opens on page 2. The third flick finds no page after 4 and stays there, and 40
    // pixels are too few to turn a page.
    for (const auto& [pixels, page] : {std::pair{-240, 3}, {-240, 4}, {-240, 4}, {240, 3}, {40, 3}}) {
        Flick(static_cast<float>(pixels));
        EXPECT_FLOAT_EQ(SettledPage(), page) << pixels;
    }
    for (float page = 0; const char* tab : {"ShopTab", "LivesTab", "HomeTab", "TeamTab", "LeaderBoardTab"}) {
        // TeamTab is the wide one when the loop starts, so its turn also shows that a tab shrinks
        // once another is chosen.
        EXPECT_NEAR(TabWidth(tab), 177, 5) << tab;
        game->Tap(std::string("MainMenu/") + tab);
        EXPECT_FLOAT_EQ(SettledPage(), page++);
        EXPECT_NEAR(TabWidth(tab), 360, 5) << tab;
        EXPECT_NEAR(Part("Highlight").Position().x, Part(tab).Position().x, 0.01) << tab;
    }
    game->Tap("MainMenu/Coins");
    EXPECT_FLOAT_EQ(SettledPage(), 0);
    Events().BroadcastEvent(ETypeEvent::OnRefreshProgress);
    EXPECT_FLOAT_EQ(SettledPage(), 2);
    EXPECT_NEAR(TabWidth("HomeTab"), 360, 5);
}

TEST_F(MenuFrameTest, InARightToLeftLanguageTheWholeFrameRunsFromTheRight) {
    Launch({.language = LanguageType::Frsi});
    const auto x = [](std::string_view name) { return Part(name).Position().x; };
    EXPECT_GT(x("Lives"), x("Coins"));
    EXPECT_GT(x("Coins"), x("Settings"));
    for (const auto& [first, next] : {std::pair{"ShopTab", "LivesTab"},
                                      {"LivesTab", "HomeTab"},
                                      {"HomeTab", "TeamTab"},
                                      {"TeamTab", "LeaderBoardTab"}}) {
        EXPECT_GT(x(first), x(next)) << first;
    }

    // The next page lies to the left, so it is reached by a flick to the right.
    for (const auto& [pixels, page] : {std::pair{240, 3}, {-240, 2}, {-240, 1}}) {
        Flick(static_cast<float>(pixels));
        EXPECT_FLOAT_EQ(SettledPage(), page) << pixels;
    }
    // Page numbers keep their meaning in the mirrored layout: the shop is still page 0, though it
    // now lies at the right end.
    for (const auto& [tab, page] : {std::pair{"ShopTab", 0}, {"HomeTab", 2}, {"LeaderBoardTab", 4}}) {
        game->Tap(std::string("MainMenu/") + tab);
        EXPECT_FLOAT_EQ(SettledPage(), page) << tab;
        EXPECT_NEAR(x("Highlight"), x(tab), 0.01) << tab;
    }
    const auto middle = [](std::string_view name) { return ui::RectOf(Part(name)).WorldCenter().x; };
    EXPECT_NEAR(middle("LeaderBoardPage"), middle("Pager"), 0.01);
}

TEST_F(MenuFrameTest, FarsiDrawsPersianDigitsWhereTheTextsKeepArabicIndicOnes) {
    Launch({.language = LanguageType::Frsi});
    const auto lives = [] {
        // The text holds the Arabic-Indic five in both languages, so it finds the label before and
        // after the switch; the difference shows in the typeset glyph.
        for (ui::Label* label : Part("Lives").GetAllInChildren<ui::Label>()) {
            if (label->Text() == "\u0665") return label;
        }
        throw std::runtime_error("No label in the lives panel holds the count");
    };
    EXPECT_EQ(lives()->Typeset().Glyphs().front().codePoint, U'\u06F5');
    Service<ILocalizeDetect>().SetCurrentLanguage(LanguageType::Arabic);
    EXPECT_EQ(lives()->Typeset().Glyphs().front().codePoint, U'\u0665');
}

TEST_F(MenuFrameTest, AListScrollsUpAndDownAndLeavesSwipesToThePager) {
    Launch();
    Ref<ui::ScrollView> list;
    look::Build(Part("Home"),
                look::ScrollList(look::Space(6000)).Cover().BlocksTaps().With<MainScrollUpdater>().Into(list));
    game->Frame();

    game->Drag({270, 600}, {300, 300});
    EXPECT_FLOAT_EQ(SettledPage(), 2);
    // A leftover glide would change the position noted next, and the exact comparison at the end
    // would fail.
    list->StopMovement();
    const float scrolled = list->VerticalNormalizedPosition();
    EXPECT_LT(scrolled, 0.95f);

    // Now x leads with 240 pixels against 40, so the pager turns and the list must not move at
    // all.
    game->Drag({400, 400}, {160, 440});
    EXPECT_FLOAT_EQ(SettledPage(), 3);
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), scrolled);
}

TEST_F(MenuFrameTest, LocksAreCountedAndHoldTheBackKeyToo) {
    Launch();
    // An unlock with no lock held must not be saved up. If it counted as -1, the two locks and one
    // unlock below would end at 0 and open the menu; counted from 0 they end at 1.
    Menu().SetUnlockInput();
    Menu().SetLockInput();
    Menu().SetLockInput();
    Menu().SetUnlockInput();
    game->Press(Key::Back);
    EXPECT_FALSE(game->CanTap("MainMenu/Play"));
    EXPECT_EQ(TopScreen(), "");

    Menu().SetUnlockInput();
    game->Frame();
    EXPECT_TRUE(game->CanTap("MainMenu/Play"));
    game->Press(Key::Back);
    EXPECT_EQ(TopScreen(), "QuitMainMenuScreen");
}

TEST_F(MenuFrameTest, AFailureRaisesItsNoticeForAWhile) {
    Launch();
    for (const auto& [status, key] : {std::pair{HttpStatusCode::ServiceUnavailable, "IThinkYouHaveNoInternet"},
                                      {HttpStatusCode::NotFound, "Serverisdisconnected"},
                                      {HttpStatusCode::Unauthorized, "ThereWasProblemRepeat"}}) {
        // More than there are slots.
        for (int repeat = 0; repeat < 6; ++repeat) Menu().ShowHttpErrorPopup(status);
        // All six requests are over within three seconds, so repeats do not queue up and none is
        // left for the next status.
        game->Wait(1);
        EXPECT_TRUE(Shows(Localized(key))) << key;
        game->Wait(2);
        EXPECT_FALSE(Shows(Localized(key))) << key;
    }
}

TEST_F(MenuFrameTest, GainedCoinsAreCountedUpAndSpentOnesGoAtOnce) {
    Launch();
    auto& profile = Service<IPlayerProfile>();
    // Brings the balance to exactly 50 from any start of at least 50, and the header follows
    // without an event or a wait.
    profile.RemoveCoin(profile.CoinCount() - 50);
    EXPECT_EQ(HeaderCoins(), "50");

    profile.AddCoin(100);
    Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader);
    // The count has not begun after 2.1 seconds. From there it climbs by a fifth of the gain, 100
    // / 5 = 20, about every 0.2 seconds, and the second 150 shows that it stops at the balance.
    game->Wait(2.1);
    for (const char* count : {"50", "70", "90", "110", "130", "150", "150"}) {
        EXPECT_EQ(HeaderCoins(), count);
        game->Wait(0.21);
    }
}

TEST_F(MenuFrameTest, ALanguageChangeShowsCoinsThatWereWaitingToBeCounted) {
    Launch();
    auto& profile = Service<IPlayerProfile>();
    profile.AddCoin(7);
    Service<ILocalizeDetect>().SetCurrentLanguage(LanguageType::English);
    EXPECT_EQ(HeaderCoins(), std::to_string(profile.CoinCount()));
}

TEST_F(MenuFrameTest, TheLivesPanelFollowsTheHearts) {
    Launch();
    EXPECT_TRUE(Shows("Full"));
    game->Tap("MainMenu/Lives");
    game->Wait(0.5);
    EXPECT_TRUE(Shows(Localized("HeartIsFull")));

    Service<IHeartManager>().StartUnlimitedHeart(10);
    game->Wait(3);
    EXPECT_TRUE(Shows("0 :00 :0"));
    game->Wait(10);
    EXPECT_TRUE(Shows("Full"));

    Service<IPlayerProfile>().RemoveHeart(1);
    game->Wait(3);
    // One heart takes about 30 minutes to return, so after three seconds the clock reads 29
    // minutes and fifty-odd seconds.
    EXPECT_TRUE(Shows("29 :5"));
    game->Tap("MainMenu/Lives");
    EXPECT_EQ(TopScreen(), "OutOfLivesMainMenuScreen");
}

}  // namespace
}  // namespace yumbo
