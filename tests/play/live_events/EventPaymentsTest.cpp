// The events' buy buttons wait for their popups to come in, as every button that takes a payment does: taps on one
// while its popup moves, and the quick taps that go on from those, ask the store nothing; once the player has paused, a
// tap asks it.
#include "engine/ui/PressRuns.h"
#include "events/kitty_bank/KittyBankGameEventController.h"
#include "framework/screens/IUIManagement.h"
#include "play/live_events/LiveEventTest.h"

namespace yumbo {
namespace {

using EventPaymentsTest = LiveEventTest;

TEST_F(EventPaymentsTest, EachBuyButtonWaitsForItsPopupAndForThePlayerToPause) {
    struct Offer {
        const char* event;
        int level;
        std::vector<std::string> way;  // the last opens the popup
        std::string button;
    };
    const Offer offers[] = {
        {"KittyBank", 34, {"MainMenu/KittyBank"}, "KittyBankScreen/Buy"},
        {"SpecialOffer", 20, {"MainMenu/SpecialOffer"}, "DefaultSpecialOfferScreen/Special_Nowrooz_1"},
        {"SeasonPass", 35, {"MainMenu/SeasonPass", "SeasonPassScreen/Activate"}, "SeasonPassActivateScreen/Buy"},
    };
    for (const Offer& offer : offers) {
        LaunchWith({{offer.event}}, offer.level);
        // The bank is for sale once wins have filled it.
        if (const auto bank = KittyBankGameEventController::Find()) {
            while (!bank->IsStorageFulled()) bank->SaveProgressData(true);
        }
        for (size_t step = 0; step + 1 < offer.way.size(); ++step) Tap(offer.way[step]);
        game->Tap(offer.way.back());
        const std::string screen = offer.button.substr(0, offer.button.find('/'));
        WaitForScreen(screen);

        EXPECT_GT(TapWhileComingIn(offer.button), 3) << offer.button;
        TapAtAQuickPace(offer.button, 3);
        EXPECT_EQ(TopScreen(), screen) << offer.button;
        game->Wait(ui::PressRuns::kPause);
        TapAndSettle(offer.button);
        EXPECT_EQ(TopScreen(), "StandInDialog") << offer.button;
    }
}

}  // namespace
}  // namespace yumbo
