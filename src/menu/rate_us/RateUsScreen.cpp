/*
 * A tap on the rate button is stored, opens the vote page and is broadcast before the popup
 * closes.
 */
#include "menu/rate_us/RateUsScreen.h"

#include "board/api/IInputManager.h"
#include "framework/screens/IUIManagement.h"
#include "market/api/IMarketManager.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

void RateUsScreen::RateUs() {
    // Records the tap itself: no result comes back from the vote page.
    Service<IPlayerProfile>().SetRateUs(true);
    Service<IMarketManager>().OpenVotePage();
    Inputs().BroadcastInput(EInputEvent::SocialButtons, std::string("rate"));
    OnClose();
}

void RateUsScreen::OnClose() { Close(); }

}  // namespace yumbo
