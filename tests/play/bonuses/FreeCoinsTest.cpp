/*
 * Earns coins through the offers of the free coins screen and compares the player's balance before
 * and after. Choose opens the screen from the menu when no other is open, so offers can be taken
 * one after another, and Earn wraps it to return the gain. Some tests restart the game or stop its
 * server between offers, to see which rewards are remembered and which need a connection. The
 * rating prompt is tested here too, opened directly.
 */
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "player/api/IPlayerProfile.h"
#include "support/GameTest.h"

namespace yumbo {
namespace {

class FreeCoinsTest : public GameTest {
protected:
    void SetUp() override { Launch({.level = 21}); }

    static uint32_t Coins() { return Service<IPlayerProfile>().CoinCount(); }

    void Choose(const std::string& offer) {
        if (TopScreen().empty()) TapAndSettle("MainMenu/FreeCoins");
        game->Wait(1);
        TapAndSettle("FreeCoinScreen/" + offer);
        game->Wait(0.5);
    }
    // The difference is unsigned: if coins were lost it would wrap round to a huge number and fail
    // the comparison.
    uint32_t Earn(const std::string& offer) {
        const uint32_t before = Coins();
        Choose(offer);
        return Coins() - before;
    }
};

TEST_F(FreeCoinsTest, AWatchedAdvertPaysFiveCoinsAndASkippedOneNone) {
    const uint32_t before = Coins();
    Choose("Advert");
    EXPECT_EQ(TopScreen(), "TestAdScreen");
    // An empty name means no screen is open: the advert has run to its end and closed itself.
    WaitForScreen("");
    EXPECT_EQ(Coins(), before + 5);

    Choose("Advert");
    TapAndSettle("TestAdScreen/TestAdSkip");
    // Leaves time for a late payment to arrive before the balance is compared.
    game->Wait(10);
    EXPECT_EQ(Coins(), before + 5);
}

TEST_F(FreeCoinsTest, FollowingPaysOnce) {
    EXPECT_EQ(Earn("Channel"), 20u);
    EXPECT_EQ(Earn("Photos"), 10u);
    // The second round after a restart shows that the reward is remembered, while the log counts
    // of 2 show that the pages still open each time.
    game->Restart();
    game->ReachHome();
    EXPECT_EQ(Earn("Channel"), 0u);
    EXPECT_EQ(Earn("Photos"), 0u);
    EXPECT_FALSE(Shows("+20"));
    EXPECT_EQ(TimesLogged("Opening https://example.org/messenger/yumbo"), 2);
    EXPECT_EQ(TimesLogged("Opening https://example.org/photos/_u/yumbo"), 2);
}

TEST_F(FreeCoinsTest, OfflineOnlyThePhotoPagePays) {
    game->Server().Stop();
    EXPECT_EQ(Earn("Channel"), 0u);
    // The failed offer closes the screen, so the next Earn opens it again from the menu.
    EXPECT_EQ(TopScreen(), "");
    EXPECT_EQ(Earn("Photos"), 10u);
    game->Server().Start();
    // The attempt made offline did not use up the offer: it pays in full once the server is back.
    EXPECT_EQ(Earn("Channel"), 20u);
}

TEST_F(FreeCoinsTest, SharingHandsOverThePlayersCode) {
    Choose("Share");
    const std::string code = Service<IPlayerProfile>().ReferralCode();
    EXPECT_EQ(code.size(), 8u);
    EXPECT_TRUE(Shows(code));
}

TEST_F(FreeCoinsTest, BothInvitationScreensLeadBack) {
    for (const auto& [offer, screen] :
         {std::pair{"Invite", "SendInviteScreen"}, {"EnterCode", "EnterCodeInviteScreen"}}) {
        Choose(offer);
        EXPECT_EQ(TopScreen(), screen);
        game->Press(Key::Back);
        game->Wait(1);
        // The offers can be reached again, which the next round relies on, as Choose does not
        // reopen a screen.
        EXPECT_TRUE(game->CanTap("FreeCoinScreen/Close"));
    }
}

using RateUsTest = GameTest;

TEST_F(RateUsTest, OnlyTheRateButtonCountsAsARating) {
    Launch({.level = 21});
    // Close has to come first, while the player has not rated yet; after the other button the flag
    // stays true.
    for (const auto& [button, hasRated] : {std::pair{"Close", false}, {"RateUsButton", true}}) {
        Screens().ShowAsync("RateUsScreen");
        game->Wait(0.5);
        TapAndSettle(std::string("RateUsScreen/") + button);
        game->Wait(1);
        EXPECT_FALSE(Screens().IsScreenInList("RateUsScreen"));
        EXPECT_EQ(Service<IPlayerProfile>().RateUs(), hasRated);
    }
}

}  // namespace
}  // namespace yumbo
