/*
 * Opens the level chest, the star chest and the chests of events, and compares the cards dealt
 * with what the profile receives. A chest is handled in a fixed order: Deal opens it and waits
 * until it can be claimed, Cards reads the amounts while they lie face up, and Claim closes the
 * screen. The level chest pays at the claim, whereas an event's chest has paid its coins before
 * its cards are dealt. The tests also cover kills, a dialog on top of the chest, and lives written
 * as time.
 */
#include "board/api/ILevelManager.h"
#include "board/api/IScoreManager.h"
#include "engine/ui/Inspect.h"
#include "events/treasure_hunt/TreasureHuntData.h"
#include "events/treasure_hunt/TreasureHuntOpenChestScreen.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "look/Localizer.h"
#include "market/api/IRewardController.h"
#include "market/shop/ShopDialogs.h"
#include "play/shop/EasyLevel.h"
#include "player/api/IPlayerProfile.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

using enum RewardType;

// The stage is taken by value because the coroutine uses it after waiting for the screen; a
// reference to the caller's temporary would dangle by then.
Task<> OpenHuntChest(TreasureHuntStage stage) {
    const auto screen =
        co_await Screens().ShowAsync<TreasureHuntOpenChestScreen>(TreasureHuntOpenChestScreen::SCREEN_NAME);
    screen->SetChest(stage, {});
}

// Being an Object as well lets a test pass itself to Bind as the owner of a callback.
class ChestTest : public GameTest, public Object {
protected:
    static IPlayerProfile& Profile() { return Service<IPlayerProfile>(); }
    // The amounts of the cards that lie face up, in the order they were dealt.
    static std::vector<std::string> Cards() {
        // Tells cards by their leading plus sign, so any other visible text that starts with one
        // would be counted too.
        std::vector<std::string> amounts = ui::VisibleTexts();
        std::erase_if(amounts, [](const std::string& text) { return !text.starts_with('+'); });
        return amounts;
    }

    // One tap on this cell wins the easy level. The stars of the win are added to what the profile
    // held, which the star counts below rely on.
    void WinAndGoHome() {
        game->StartText(kEasyLevel);
        game->TapCell({5, 5});
        WaitForScreen("LevelCompletedScreen", 60);
        WaitToTap("LevelCompletedScreen/Continue");
        game->Tap("LevelCompletedScreen/Continue");
        game->WaitUntil([&] { return !game->IsInLevel(); }, "the main menu");
        game->ReachHome();
    }
    // The extra 0.2 comes after the button can first be tapped.
    void WaitToTap(const std::string& button) {
        game->WaitUntil([&] { return game->CanTap(button); }, button, 20);
        game->Wait(0.2);
    }
    // Claim can be tapped once the cards are dealt, so Cards must be read after this and before
    // Claim.
    void Deal(const std::string& screen) {
        TapAndSettle(screen + "/Open");
        WaitToTap(screen + "/Claim");
    }
    // The empty name stands for no open screen.
    void Claim(const std::string& screen) {
        game->Tap(screen + "/Claim");
        WaitForScreen("");
    }
};

TEST_F(ChestTest, WinningLevelNineBringsTheLevelChest) {
    Launch({.level = 9});
    game->SkipTutorials();
    TapAndSettle("MainMenu/LevelChest");
    EXPECT_TRUE(Shows("Reach level 10"));
    TapAndSettle("ChestLockScreen/Continue");

    WinAndGoHome();
    EXPECT_TRUE(Shows("3/20"));
    // Killed before the chest is opened, so the chest must come from what was saved at the win.
    game->Restart(Driver::Exit::Kill);
    game->ReachHome();
    const auto before = Profile().GetPlayerDataDictionary();

    TapAndSettle("MainMenu/OpenLevelChest");
    Deal("ClaimChest");
    const auto cards = Cards();
    ASSERT_THAT(cards, testing::ElementsAre(testing::_, "+1", "+1"));
    // Dealing shows the cards but pays nothing yet; the profile changes at the claim.
    EXPECT_EQ(Profile().GetPlayerDataDictionary(), before);
    Claim("ClaimChest");
    EXPECT_TRUE(Shows("Level 20"));
    const std::string coins = std::to_string(Profile().CoinCount());
    game->Wait(2);
    // The profile has the coins already, but the count on screen follows later: not yet after 2
    // seconds, and there after 3.25.
    EXPECT_FALSE(Shows(coins));
    game->Wait(1.25);
    EXPECT_TRUE(Shows(coins));

    game->Restart(Driver::Exit::Kill);
    const auto after = Profile().GetPlayerDataDictionary();
    // stoi accepts the plus sign, so a card "+50" adds 50.
    EXPECT_EQ(after.at("Coin"), before.at("Coin") + std::stoi(cards[0]));
    EXPECT_EQ(after.at("Hammer"), before.at("Hammer") + 1);
    EXPECT_FALSE(game->CanTap("MainMenu/OpenLevelChest"));
}

// The stars that the level-completed screen lights, each in its socket.
int LitStars() {
    // Needs the level-completed screen to be in the canvas, as both lookups are dereferenced
    // unchecked.
    Node& stars = *Screens().ScreenCanvasRect().FindDeep("LevelCompletedScreen")->FindDeep("Stars");
    int lit = 0;
    for (int i = 0; i < stars.ChildCount(); ++i) {
        const Node& socket = stars.Child(i);
        lit += socket.ChildCount() > 0 && socket.Child(0).ActiveInHierarchy() ? 1 : 0;
    }
    return lit;
}

// As a new player who goes on from the first win straight into the second level: every star that a completed screen
// showed reaches the chest, and its count says so once the stars have flown in. The first level earns none.
TEST_F(ChestTest, TheStarsOfTheFirstTwoWinsAllReachTheStarChest) {
    Launch();
    TapAndSettle("MainMenu/Play");
    TapAndSettle("PlayScreen/Play");
    std::vector<int> shown;
    for (const int level : {1, 2}) {
        game->WaitUntil([&] { return game->IsInLevel() && Service<ILevelManager>().LevelId() == level; }, "the level");
        game->Settle();
        ASSERT_TRUE(game->Bot().won) << level;
        WaitToTap("LevelCompletedScreen/Continue");
        // Read before Continue is tapped, which leaves this screen.
        shown.push_back(LitStars());
        game->Tap("LevelCompletedScreen/Continue");
    }
    EXPECT_EQ(shown[0], 0);
    ASSERT_GT(shown[1], 0);

    // The chest first shows what it held before, and then counts up as the stars land.
    game->WaitUntil([&] { return !game->IsInLevel(); }, "the main menu");
    std::vector<std::string> counts;
    game->WaitUntil(
        [&] {
            // Runs at every poll and notes a count only when it differs from the last one, so a
            // count that stays for many polls is listed once.
            for (const std::string& text : ui::VisibleTexts())
                if (text.ends_with("/20") && (counts.empty() || counts.back() != text)) counts.push_back(text);
            return game->IsTutorialRunning() && Shows(fmt::format("{}/20", shown[1]));
        },
        "the stars in the chest");
    EXPECT_EQ(counts.front(), "0/20");
    // One entry for the start and one for each star: 3 stars give 0/20, 1/20, 2/20 and 3/20, which
    // is four. A count that jumped would give fewer.
    EXPECT_EQ(counts.size(), shown[1] + 1u);
    game->FinishTutorial();
    game->ReachHome();
    EXPECT_EQ(Profile().TotalStars(), shown[1]);
    EXPECT_TRUE(Shows(fmt::format("{}/20", shown[1])));
}

TEST_F(ChestTest, TwentyStarsOpenTheStarChestAndTheRestIsKept) {
    Launch({.level = 14});
    // Tops the profile up to exactly 19, one short of a full chest, whatever it started with.
    Profile().AddStars(19 - Profile().TotalStars());
    WinAndGoHome();
    const uint32_t coins = Profile().CoinCount();

    TapAndSettle("MainMenu/OpenStarChest");
    Deal("ClaimChest");
    // A dialog that covers the spent chest must not cost its contents.
    OpenDialogScreen("Error", "NoShop", "Ok");
    TapAndSettle("DialogScreen/Continue");
    WaitToTap("ClaimChest/Claim");
    EXPECT_EQ(Cards().size(), 3u);
    Claim("ClaimChest");

    EXPECT_GT(Profile().CoinCount(), coins);
    // The win brings 3 stars: 19 + 3 = 22, the chest takes 20, and 2 stay. The next chest then
    // needs 18.
    EXPECT_TRUE(Shows("2/20"));
    TapAndSettle("MainMenu/StarChest");
    EXPECT_TRUE(Shows("needed: 18"));
}

TEST_F(ChestTest, AnEventsChestDealsItsCoinsFirstHoweverMuchItHolds) {
    Launch({.level = 14});
    // Seven entries give six cards, as the bomb with amount 0 gets none. The coins stand fourth
    // here but must be dealt first.
    const Reward chest{
        Chest, 1, "SPGold", {}, {{Hammer, 1}, {Oven, 2}, {Bomb, 0}, {Coin, 77}, {Cube, 3}, {Mixer, 4}, {Sauce, 5}}};
    const auto controller = Service<IRewardControllerFactory>().CreateInstance(chest.Name(), chest);
    IRewardView& view = *Service<IRewardCollection>().GetRewardView(chest, Screens().ScreenCanvasRect());
    view.Setup(chest);
    controller->SetView(view);

    int closings = 0;
    // The same controller and view serve both rounds, so a chest must deal afresh and call back
    // once per claim.
    for (int round = 1; round <= 2; ++round) {
        const uint32_t coins = Profile().CoinCount();
        controller->Claim("Test", "Test", Bind(this, [&] { ++closings; }));
        // The coins are in the profile as soon as Claim returns, before the chest is opened on
        // screen.
        EXPECT_EQ(Profile().CoinCount(), coins + 77);
        Deal("ChestRewardScreen");
        ASSERT_EQ(Cards().size(), 6u);
        EXPECT_EQ(Cards().front(), "+77");
        Claim("ChestRewardScreen");
        EXPECT_EQ(closings, round);
    }
}

// Unlimited lives are a duration, and read as time in the largest unit, in the player's language, wherever a reward is
// written: on the cards of an event's chest and of the treasure hunt's chest, and on a reward view.
TEST_F(ChestTest, UnlimitedLivesReadAsTimeWhereverARewardIsWritten) {
    for (const LanguageType language : {LanguageType::English, LanguageType::German, LanguageType::Frsi}) {
        Launch({.language = language, .level = 40});
        const auto minutes = [](int count) { return look::CountForLabel("MinutesAgo", count); };
        const auto hours = [](int count) { return look::CountForLabel("HourAgo", count); };
        if (language == LanguageType::English) {
            // The expected texts below come from these same helpers, so their English results are
            // pinned to literal words first.
            EXPECT_EQ((std::vector{minutes(15), minutes(30), hours(1)}),
                      (std::vector<std::string>{"15 min", "30 min", "1 hr"}));
        }

        // Lives are given in seconds: 900 / 60 = 15 minutes. The bare number must not appear.
        const Reward chest{Chest, 1, "SPGold", {}, {{Coin, 20}, {Life, 900}}};
        const auto controller = Service<IRewardControllerFactory>().CreateInstance(chest.Name(), chest);
        IRewardView& chestView = *Service<IRewardCollection>().GetRewardView(chest, Screens().ScreenCanvasRect());
        chestView.Setup(chest);
        controller->SetView(chestView);
        controller->Claim("Test", "Test", {});
        Deal("ChestRewardScreen");
        EXPECT_TRUE(Shows(minutes(15))) << "an event's chest";
        EXPECT_FALSE(Shows("900")) << "an event's chest";
        Claim("ChestRewardScreen");

        // The task is not awaited here, so the test waits for the screen by name before dealing.
        OpenHuntChest({.RewardCount = 2, .Rewards = {{Life, 1800}, {Coin, 20}}});
        WaitForScreen(TreasureHuntOpenChestScreen::SCREEN_NAME);
        Deal(TreasureHuntOpenChestScreen::SCREEN_NAME);
        EXPECT_TRUE(Shows(minutes(30))) << "the treasure hunt's chest";
        EXPECT_FALSE(Shows("1800")) << "the treasure hunt's chest";
        Claim(TreasureHuntOpenChestScreen::SCREEN_NAME);

        const Reward lives{Life, 3600};
        IRewardView& view = *Service<IRewardCollection>().GetRewardView(lives, Screens().ScreenCanvasRect());
        view.Setup(lives);
        game->Frame();
        EXPECT_TRUE(Shows(hours(1))) << "a reward view";
        // No claim closes this view, so the test removes it before the next language.
        Destroy(view.ViewNode());
    }
}

}  // namespace
}  // namespace yumbo
