/*
 * Builds the node trees of three offer popups. Each LayOut gives Frame its options, a content
 * column and the buttons, and Into stores the widgets that change later in the screen's own refs.
 * The screens' methods write through those refs, so a screen has to be laid out before they run.
 */
#include "engine/ui/Image.h"
#include "gameflow/api/PopupNames.h"
#include "gameflow/hud/PowerUpTexts.h"
#include "gameflow/popups/common/PopupElements.h"
#include "gameflow/popups/offers/BuyPowerUpScreen.h"
#include "gameflow/popups/offers/NewPowerupScreen.h"
#include "gameflow/popups/offers/OutOfLivesScreen.h"
#include "look/Text.h"
#include "player/api/Unlocks.h"

namespace yumbo {

using namespace look;

namespace {

// The picture gets no sprite here; the owning screen sets one through the ref it passes in. A
// count of 3 reads "×3".
Element Bundle(int count, Ref<ui::Image>& picture) {
    const Element amount = Outlined(Digits(fmt::format("×{}", count))).FontSize(96).On(BottomRight, {10, 40});
    return Showpiece(Picture().Into(picture).Add(amount), 320).Pad(kMargin);
}

}  // namespace

void LayOut(OutOfLivesScreen& screen) {
    const Element heart =
        Picture("ui/heart").Add(Outlined().FontSize(140).On(Middle, {0, 14}).Into(screen._countHeart));
    const Element timer = Slot(Row(Picture("ui/clock").Size(84), Heading().Into(screen._heartTimer)).Hug()).Pad(40, 16);
    // Inside a level there is no lives page to turn to.
    const bool isInMenu = screen.GetNode().Name() == SCREEN_OUT_OF_LIVE_MAINMENU;
    // The title is only a starting value: ShowHeartCount swaps it for "MoreLivesTitle" while lives
    // remain. Inside a level an empty Element takes the place of the second button.
    screen.Frame({.title = "OutOfLivesTitle", .onClose = Bind(screen, &OutOfLivesScreen::OnCloseScreen)},
                 Column(Showpiece(heart, 340), Label("TimeToNextLife"), timer),
                 Column(PurchaseButton("RefillLives", Price(Digits(OutOfLivesScreen::kRefillPrice)),
                                       Bind(screen, &OutOfLivesScreen::OnRefillLives)),
                        isInMenu ? SmallButton(Warm, "GetFreeLives", Bind(screen, &OutOfLivesScreen::FreeLivesButton))
                                 : Element()));
}

void LayOut(BuyPowerUpScreen& screen) {
    // The price is built without a figure, which arrives through _powerUpPrice once the power-up
    // is known.
    screen.Frame(
        {.onClose = Bind(screen, &BuyPowerUpScreen::OnCloseScreen)},
        Column(Bundle(kHelpersPerPurchase, screen._powerUpSprite), Paragraph().Into(screen._powerUpDescription)),
        PurchaseButton("Buy", Price().Into(screen._powerUpPrice), Bind(screen, &BuyPowerUpScreen::BuyPowerUpByCoin)));
}

void LayOut(NewPowerupScreen& screen) {
    screen.Frame(
        {.title = "NewPowerUpTitle", .tone = Special, .ribbon = Warm},
        Column(Heading().FontSize(kTitleSize).Into(screen._powerUpTitle),
               Bundle(kPowerUpsGivenAtUnlock, screen._powerUpSprite), Paragraph().Into(screen._powerUpDescription)),
        Button(Primary, "Claim", Bind(screen, &NewPowerupScreen::OnClaim)).MinSize(520, 0));
}

}  // namespace yumbo
