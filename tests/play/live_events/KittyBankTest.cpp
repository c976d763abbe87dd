/*
 * Takes the bank from empty to full, through a cancelled and a completed purchase, and past its
 * deadline. Some wins are played in full, others are reported straight to the controller, and the
 * clock is skipped ahead to reach the expiry.
 */
#include "events/kitty_bank/KittyBankGameEventController.h"
#include "look/Words.h"
#include "play/live_events/LiveEventTest.h"

namespace yumbo {
namespace {

class KittyBankTest : public LiveEventTest {
protected:
    // Dereferences what Find returns, so the event's controller must exist when this is called.
    static KittyBankGameEventController& Bank() { return *KittyBankGameEventController::Find(); }
};

TEST_F(KittyBankTest, FourWinsFillTheBankAndBuyingItPaysOutAndEndsTheEvent) {
    LaunchWith({{"KittyBank"}}, 34);
    EXPECT_TRUE(Shows("Empty"));
    Tap("MainMenu/KittyBank");
    Tap("KittyBankScreen/Buy");
    EXPECT_TRUE(Shows("not full yet"));
    Tap("KittyBankScreen/Info");
    Tap("KittyBankToturialScreen/TapToContinue");
    Tap("KittyBankScreen/Close");

    // Each win stores 500, so the fourth reaches 2000, where the bank is full.
    for (const char* stored : {"500", "1000", "1500", "2000"}) {
        Win();
        WaitForPopup("KittyBankGamePlayScreen");
        game->Wait(4);
        EXPECT_TRUE(Shows("+500") && Shows(stored)) << stored;
        Tap("KittyBankGamePlayScreen/Skip");
        ExpectMenuBack();
    }
    ASSERT_TRUE(Bank().IsStorageFulled());

    // A purchase given up closes the screen too, and leaves the bank on offer.
    const uint32_t coins = Profile().CoinCount();
    Tap("MainMenu/KittyBank");
    Pay("KittyBankScreen/Buy", "TestStoreCancel");
    EXPECT_EQ(TopScreen(), "");
    EXPECT_TRUE(Bank().IsStorageFulled() && Bank().IsAvailable());
    EXPECT_EQ(Profile().CoinCount(), coins);

    Tap("MainMenu/KittyBank");
    Pay("KittyBankScreen/Buy");
    EXPECT_EQ(TopScreen(), "");
    EXPECT_FALSE(game->CanTap("MainMenu/KittyBank"));
    game->WaitUntil([&] { return Shows(look::Grouped(coins + 2000).Display()); }, "the header's coins", 10);
    // The restart is a kill, so the payout and the end of the event must already have been saved.
    Restart();
    EXPECT_EQ(Profile().CoinCount(), coins + 2000);
    EXPECT_FALSE(Bank().IsAvailable());
}

TEST_F(KittyBankTest, OnlyWinsCountAndTheFullBankHasADeadlineOfItsOwn) {
    LaunchWith({{"KittyBank", EventPhase::Ended}}, 34);
    Bank().SaveProgressData(false);
    EXPECT_EQ(Bank().Progress().CoinCollected, 0);

    // Leaves the event one minute, so any longer time seen below can't come from the event's own
    // end.
    game->Clock().Skip(Bank().GetTimeUntilExpire(DateTime::UtcNow()) - TimeSpan::FromMinutes(1));
    game->Frame();
    // 1700 + 500 would be 2200, but the bank stops at 2000, and the second win adds nothing more.
    Bank().SetStorage(1700);
    Bank().SaveProgressData(true);
    Bank().SaveProgressData(true);
    EXPECT_EQ(Bank().Progress().CoinCollected, 2000);
    EXPECT_EQ(Bank().DaysToExpire(), "1.00:00:00");

    // After 23 of the 24 hours the bank can still be opened, even across a restart. The last hour
    // then runs out with its screen up, which must close by itself.
    game->Clock().Skip(TimeSpan::FromHours(23));
    Restart();
    Tap("MainMenu/KittyBank");
    game->Clock().Skip(TimeSpan::FromHours(1));
    game->Wait(2);
    EXPECT_EQ(TopScreen(), "");
    EXPECT_FALSE(game->CanTap("MainMenu/KittyBank"));
}

}  // namespace
}  // namespace yumbo
