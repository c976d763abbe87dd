/*
 * Builds the rating popup on the screen's handlers and registers it under its name.
 */
#include "framework/screens/ScreenRegistry.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "menu/rate_us/RateUsScreen.h"

namespace yumbo {

void LayOut(RateUsScreen& screen) {
    using namespace look;
    // Closing leads to OnClose, which leaves the rated flag alone; only the main button sets it.
    Popup(screen, {.title = "RateUsTitle", .onClose = Bind(screen, &RateUsScreen::OnClose)},
          Column(Picture("vignettes/rate"), Heading("RateUsHeading"), Paragraph("RateUsMessage")),
          Button(Primary, "RateUsButton", Bind(screen, &RateUsScreen::RateUs)).With<Breathe>());
}

void RegisterRateUs() { RegisterScreen<RateUsScreen>(RateUsScreen::SCREEN_NAME, LayOut); }

}  // namespace yumbo
