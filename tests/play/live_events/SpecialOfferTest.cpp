#include "engine/core/Local.h"
#include "engine/ui/PressRuns.h"
#include "play/live_events/LiveEventTest.h"
#include "standins/store/TestStore.h"

namespace yumbo {
namespace {

using SpecialOfferTest = LiveEventTest;

constexpr const char* kWidget = "MainMenu/SpecialOffer";

TEST_F(SpecialOfferTest, BuyingEndsTheOfferUntilItsNextRun) {
    LaunchWith({{"SpecialOffer"}}, 20);
    const uint32_t coins = Profile().CoinCount();
    Tap(kWidget);
    EXPECT_TRUE(Shows("15,900"));
    Pay("DefaultSpecialOfferScreen/Special_Nowrooz_1", "TestStoreCancel");
    EXPECT_EQ(TopScreen(), "DefaultSpecialOfferScreen");
    Pay("DefaultSpecialOfferScreen/Special_Nowrooz_1");
    EXPECT_EQ(TopScreen(), "");
    EXPECT_EQ(Profile().CoinCount(), coins + 1500);
    EXPECT_FALSE(game->CanTap(kWidget));
    Restart();
    EXPECT_FALSE(game->CanTap(kWidget));

    // A new run of the same event brings the offer back, although the run before it was bought.
    ServerChoice::Controls().ChooseEvents({{.name = "SpecialOffer", .run = 1}});
    Restart();
    Tap(kWidget);
    Pay("DefaultSpecialOfferScreen/Special_Duo_2");
    EXPECT_FALSE(game->CanTap(kWidget));
}

TEST_F(SpecialOfferTest, ItAppearsAtItsLevelAndExplainsAMissingStore) {
    // One level below the offer's start, so the win that follows is what brings the widget up.
    LaunchWith({{"SpecialOffer"}}, 19);
    EXPECT_FALSE(game->CanTap(kWidget));
    Win();
    game->ReachHome();
    Local<TestStoreFaults>().isUnavailable = true;
    Tap(kWidget);
    Tap("DefaultSpecialOfferScreen/Special_Nowrooz_1");
    EXPECT_TRUE(Shows("There is no store"));
}

TEST_F(SpecialOfferTest, TheScreenShowsTheFirstPackageAloneOrAsManyAsFitSideBySide) {
    LaunchWith({}, 20);
    // The second value serves both as the event's Id and as the list of products that must be on
    // screen. With "ab" the buttons a and b can be tapped and c cannot; with "a" only the first
    // can, though three products are served either way.
    for (const auto& [hasTwo, shown] : {std::pair{false, "a"}, {true, "ab"}}) {
        ServerChoice::Controls().ServeEvents(fmt::format(
            R"([{{"Name": "SpecialOffer", "Id": "{}", "EndTime": "2030-01-01", "ExpireTime": "2030-01-02",
                 "HasTwoPackage": {}, "Products": [{{"Id": "a"}}, {{"Id": "b"}}, {{"Id": "c"}}]}}])",
            shown, hasTwo));
        Restart();
        Tap(kWidget);
        // The buy buttons take no tap of the run that opened the offer.
        game->Wait(ui::PressRuns::kPause);
        for (const std::string product : {"a", "b", "c"}) {
            EXPECT_EQ(game->CanTap("DefaultSpecialOfferScreen/" + product),
                      std::string(shown).find(product) != std::string::npos)
                << product << " of " << shown;
        }
    }
}

}  // namespace
}  // namespace yumbo
