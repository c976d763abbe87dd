/*
 * Plays the invite screens: a friend's code is redeemed, unusable ones are refused, and the
 * player's own is shared. Redeem writes into the code screen and presses its button, so a test has
 * to open that screen first, by taps from the main menu or with ShowAsync. BOT00001 is a code that
 * the server accepts, once for an account. What follows is judged by the notices, the top screen,
 * the coins and the player's record of having used a code.
 */
#include "SocialTest.h"
#include "framework/screens/IUIManagement.h"
#include "social/invite/EnterCodeInviteScreen.h"
#include "social/invite/SendInviteScreen.h"

namespace yumbo {
namespace {

class InviteTest : public SocialTest {
protected:
    void Redeem(const std::string& code) {
        Write("EnterCodeInviteScreen/InviteCodeField", code);
        Tap({"EnterCodeInviteScreen/InviteRedeem"});
    }
};

TEST_F(InviteTest, AFriendsCodePaysFiftyCoinsOnce) {
    Begin();
    // Read before the refused codes, so the exact sum at the end also proves that they paid
    // nothing.
    const uint32_t coins = Player().CoinCount();
    Tap({"MainMenu/FreeCoins", "FreeCoinScreen/EnterCode"});
    // BOT0001 is one character short and is refused for its length; ZZZZZZZZ has all eight but
    // belongs to nobody.
    for (const auto& [code, notice] :
         {std::pair{"BOT0001", "EnterTheCorrectCode"}, {"ZZZZZZZZ", "ThisCodeDoesNotExist"}}) {
        Redeem(code);
        WaitForText(Localized(notice));
    }
    Redeem("BOT00001");
    WaitForScreen("DialogScreen");
    Back();
    EXPECT_EQ(Player().CoinCount(), coins + 50);
    EXPECT_EQ(TopScreen(), "FreeCoinScreen");
    EXPECT_FALSE(game->CanTap("FreeCoinScreen/EnterCode"));
}

TEST_F(InviteTest, OnlyAnAlreadyUsedCodeClosesTheScreen) {
    Begin();
    Tap({"MainMenu/FreeCoins", "FreeCoinScreen/EnterCode"});
    Redeem(Player().ReferralCode());
    WaitForText(Localized("ThatIsYourCode"));
    EXPECT_EQ(TopScreen(), EnterCodeInviteScreen::ScreenName);
    EXPECT_TRUE(game->CanTap("EnterCodeInviteScreen/InviteRedeem"));
    // The refusal must not use up the player's one redemption, which the next code needs.
    EXPECT_FALSE(Player().IsUseReferralCode());

    // As on a device that has forgotten that the account has redeemed one.
    Redeem("BOT00001");
    WaitForScreen("DialogScreen");
    Tap({"DialogScreen/Continue"});
    Player().SetReferralCodeState(false);
    Screens().ShowAsync(EnterCodeInviteScreen::ScreenName);
    Redeem("BOT00001");
    WaitForText(Localized("ThisCodeHasAlreadyBeenUsed"));
    EXPECT_NE(TopScreen(), EnterCodeInviteScreen::ScreenName);
    // The server's answer puts right what the device had forgotten.
    EXPECT_TRUE(Player().IsUseReferralCode());
}

TEST_F(InviteTest, TheOpenersActionRunsOnceHoweverTheScreenCloses) {
    Begin();
    const std::function<void()> exits[] = {[&] { Tap({"EnterCodeInviteScreen/InviteGoToGame"}); },
                                           [&] { Tap({"EnterCodeInviteScreen/Close"}); }, [&] { Back(); },
                                           [&] { Redeem("BOT00001"); }};
    for (const auto& leave : exits) {
        int calls = 0;
        Screens().ShowAsync(EnterCodeInviteScreen::ScreenName);
        // The action goes to the screen just shown, so ShowAsync has to come first.
        Screens().ScreenCanvasRect().GetInChildren<EnterCodeInviteScreen>()->init(Unowned([&] { ++calls; }));
        leave();
        // Leaves time for a second, unwanted call to be counted.
        game->Wait(1);
        // On failure this prints the index of the exit, 0 to 3.
        EXPECT_EQ(calls, 1) << &leave - exits;
    }
}

TEST_F(InviteTest, TheOwnCodeIsSharedWithTheGamesIcon) {
    Begin();
    Tap({"MainMenu/FreeCoins", "FreeCoinScreen/Invite", "SendInviteScreen/InviteByEmail"});
    EXPECT_TRUE(Shows("Enter my code " + Player().ReferralCode()));
    // A PNG file begins with these four bytes.
    EXPECT_TRUE(SendInviteScreen::GetPltformIcon().png.starts_with("\x89PNG"));
}

TEST_F(InviteTest, TheCodeFieldHasTheKeyboardAsItOpensAndTakesEightCharacters) {
    Begin();
    const uint32_t coins = Player().CoinCount();
    Tap({"MainMenu/FreeCoins", "FreeCoinScreen/EnterCode"});
    // A code refused for its length keeps the keyboard, selected to be typed over.
    game->Type("BOT");
    game->Press(Key::Enter);
    game->Wait(0.8);
    EXPECT_TRUE(Shows(Localized("EnterTheCorrectCode")));
    // The selected "BOT" is typed over; otherwise the field would hold BOTBOT00. Of these eleven
    // characters the first eight are taken and XYZ is dropped.
    game->Type("BOT00001XYZ");
    EXPECT_TRUE(Shows("BOT00001"));
    EXPECT_FALSE(Shows("BOT00001X"));
    game->Press(Key::Enter);
    WaitForScreen("DialogScreen");
    Back();
    EXPECT_EQ(Player().CoinCount(), coins + 50);
}

}  // namespace
}  // namespace yumbo
