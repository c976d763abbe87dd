/*
 * Builds the nodes of the special offer's package and screen, and registers the event's data
 * types, home page widget and screen. The layouts only fill the references that the classes use
 * later; prices, amounts and visibility are set when a package or the screen is initialized.
 */
#include "engine/ui/Button.h"
#include "events/core/EventKinds.h"
#include "events/special_offer/DefaultSpecialOfferPackage.h"
#include "events/special_offer/DefaultSpecialOfferScreen.h"
#include "events/special_offer/SpecialOfferUI.h"
#include "events/view/EventWidgetLayout.h"
#include "framework/screens/ScreenRegistry.h"
#include "look/Kit.h"
#include "look/Text.h"
#include "menu/api/MenuSlots.h"

namespace yumbo {

using namespace look;

Element DefaultSpecialOfferPackage::Make(bool wide, std::string coinSprite) {
    // The lambda copies its values because the element is built after Make has returned.
    return Element("Package", [=](Node& node) { node.Add<DefaultSpecialOfferPackage>().LayOut(wide, coinSprite); });
}

void DefaultSpecialOfferPackage::LayOut(bool wide, const std::string& coinSprite) {
    using enum RewardType;
    // SetupUI uses this as the upper bound of its clamp, so it must stay at least 1.
    _mostColumns = wide ? 4 : 2;
    std::vector<Element> boosters;
    for (const RewardType kind : {Rocket, Bomb, Cube, Hammer, PizzaCutter, Oven, Mixer, Sauce, Life}) {
        // A deque keeps earlier sections in place as it grows, so references to them stay valid
        // while the rest are added.
        boosters.push_back(_boosters.emplace_back(kind).MakeElement(wide ? 140 : 116));
    }
    // Used twice: for the coins above the boosters and, larger, for the coins of a package without
    // boosters. Both sit in the same card, and SetupUI activates one of them.
    const auto coins = [&](Ref<Text>& amount, float size) {
        const Element picture = Picture(coinSprite).Size(size);
        return wide ? Row(picture, Number().Into(amount)).Hug() : Column(picture, Heading().Into(amount)).Gap(0);
    };
    const Element contents = Column(coins(_amountCoinText, wide ? 220 : 170),
                                    Slot(Grid(1, boosters).Gap(kSmallGap).Into(_boosterGrid)).FillWidth());
    const Element buy =
        (wide ? Button(Primary, Words()) : SmallButton(Primary, Words()).Height(140).FillWidth()).Spends();
    BuildOn(GetNode(),
            Column(Card(contents.Gap(kSmallGap).Into(_packageUI), coins(_soloCoinText, 260).Into(_soloCoinGO)).Grow(),
                   buy.Into(_confirmButton).Into(_confirmButtonText))
                .Grow()
                .FillHeight());
}

void LayOut(DefaultSpecialOfferScreen& screen) {
    // Every package starts hidden. InitializePackages reveals either the wide one or the narrow
    // ones, as many as there are products.
    const auto package = [](bool wide, const char* coins) {
        return DefaultSpecialOfferPackage::Make(wide, coins).Hidden();
    };
    Popup(screen,
          {.title = "SpecialOffer",
           .onClose = Bind(screen, &DefaultSpecialOfferScreen::OnExitButton),
           .tone = Warm,
           .card = false},
          Column(Picture("special_offer/stall").Add(Timer().On(Bottom).Into(screen._remainTimeText)), Space(kSmallGap),
                 Row(package(true, "rewards/coins_4").Into(screen._singlePackage),
                     package(false, "rewards/coins_3").Into(screen._packageUIs),
                     package(false, "rewards/coins_5").Into(screen._packageUIs))));
}

void RegisterSpecialOffer() {
    EventKinds::Current().Add<SpecialOfferGameEventController, SpecialOfferData, SpecialOfferProgressData>();
    RegisterEventWidget("SpecialOffer", [](Node& node) {
        LayOutEventWidget(node.Add<DefaultOfferUI>(), {.picture = "special_offer/tag", .tone = Warm});
    });
    // The name must be the one that OpenSpecialOfferScreen asks for.
    RegisterScreen<DefaultSpecialOfferScreen>(DefaultSpecialOfferScreen::SCREEN_NAME, LayOut);
}

}  // namespace yumbo
