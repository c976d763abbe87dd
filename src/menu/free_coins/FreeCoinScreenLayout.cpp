/*
 * Builds the popup of coin offers as a column of cards under a picture, and registers the screen
 * with LayOut as its builder. As the elements are described, Into files the nodes and buttons that
 * the screen works with later in its private fields, which LayOut may touch as a friend. Handlers
 * are bound here too, so each button leads straight to a method of the screen.
 */
#include "framework/screens/ScreenRegistry.h"
#include "look/Kit.h"
#include "menu/free_coins/FreeCoinScreen.h"

namespace yumbo {
namespace {

using namespace look;

// A button is as wide as its words need, between these: "Подписаться" takes more than "Follow".
constexpr float kButtonWidth = 250;
constexpr float kWidestButton = 330;
// The invite row shares its width with a second button, where a title that needs room would squeeze the code's.
constexpr float kCodeButtonWidth = 260;
constexpr float kShareSide = 110;
// Just the text on the card: changing it here changes no payment.
constexpr int kFriendsCodeCoins = 50;

Element Coins(int amount) { return Price(Digits(fmt::format("+{}", amount))).FontSize(kLabelSize); }

Element Offer(const char* icon, Words title, const Element& detail, const Element& action) {
    return Card(Row(Picture(icon).Size(120), Column(Label(title).Align(Start), detail).Align(Start).Gap(0).Grow(),
                    action))
        .Height(184);
}

}  // namespace

void LayOut(FreeCoinScreen& screen) {
    using Self = FreeCoinScreen;
    // `method` is auto because the handlers differ in type: OnInvite is a Task, while the others
    // return nothing.
    const auto button = [&screen](const Tone& tone, const char* key, auto method) {
        return SmallButton(tone, key, Bind(screen, method)).MinSize(kButtonWidth, 0).MaxWidth(kWidestButton);
    };
    auto& buttons = screen._buttons;

    // The row's width is the exact sum of its parts, 110 and 260 with the gap between them, so the
    // title beside it gets all the rest.
    const Element invite =
        Row(IconButton(Secondary, "ui/share", Bind(screen, &Self::ShareGlobal)).Size(kShareSide, 122).Into(buttons),
            button(Secondary, "FreeCoinsMyCode", &Self::OnInvite).Width(kCodeButtonWidth).Named("Invite").Into(buttons))
            .Gap(kSmallGap)
            .Width(kShareSide + kSmallGap + kCodeButtonWidth)
            .Hug();
    // Into stands on the whole card for the advert and the friend's code, but on the price alone
    // for the channel and the photo page. What the screen does to a paid badge therefore leaves
    // that card and its button in place.
    const Element offers = Column(
        Offer("ui/video", "FreeCoinsVideo", Coins(Self::kAdvertCoins),
              button(Primary, "FreeCoinsWatch", &Self::OnAdvertising).Named("Advert").Into(screen._advertisingButton))
            .Into(screen._advertRow),
        Offer("ui/chat", "FreeCoinsChannel", Coins(Self::kChannelCoins).Into(screen._telegramBadge),
              button(Primary, "FreeCoinsFollow", &Self::OnTelegram).Named("Channel").Into(buttons)),
        Offer("vignettes/camera", "FreeCoinsPhotos", Coins(Self::kPhotoPageCoins).Into(screen._instagramBadge),
              button(Primary, "FreeCoinsFollow", &Self::OnInstagram).Named("Photos").Into(buttons)),
        Offer("ui/mail", "FreeCoinsInvite", Caption("FreeCoinsInviteHint"), invite),
        Offer("ui/gift", "FreeCoinsFriendsCode", Coins(kFriendsCodeCoins),
              button(Secondary, "FreeCoinsEnter", &Self::OnSubmitFriend).Named("EnterCode").Into(screen._submitButton))
            .Into(screen._submitRow));

    Ref<Node> close;
    Popup(screen,
          {.title = "FreeCoinsTitle",
           .onClose = Bind(screen, &Self::OnClose),
           .silentClose = true,
           .card = false,
           .width = 980,
           .closeButton = &close},
          Column(Picture("vignettes/free_coins"), offers.Gap(kSmallGap)));
    // Popup makes this button itself and hands back only its node, so it has to join the list by
    // hand, after Popup has run.
    buttons.emplace_back(close->Require<ui::Button>());
}

void RegisterFreeCoins() { RegisterScreen<FreeCoinScreen>(FreeCoinScreen::SCREEN_NAME, LayOut); }

}  // namespace yumbo
