/*
 * Describes the bank's home page widget and its three screens as element trees, and registers them
 * with the event kind. The Into calls fill the fields that the widget and screen classes use
 * later, so those classes depend on the trees being built first. Clips declared here call back
 * into the screens, to release the coins or to unlock the tutorial's tap. The clip, node and
 * trigger names are plain strings that have to match those used by the classes.
 */
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "events/core/EventKinds.h"
#include "events/kitty_bank/KittyBankGamePlayScreen.h"
#include "events/kitty_bank/KittyBankScreen.h"
#include "events/kitty_bank/KittyBankUI.h"
#include "events/view/EventWidgetLayout.h"
#include "events/view/HowToPlayLayout.h"
#include "framework/screens/ScreenRegistry.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/Skin.h"
#include "look/Text.h"
#include "market/rewards/StarBurst.h"
#include "menu/api/MenuSlots.h"

namespace yumbo {

using namespace look;

namespace {

constexpr const char* kKitty = "kitty_bank/kitty_pink";
// Each flying coin adds DELAY_PER_COIN to the whole show, so a larger number also makes it longer.
constexpr int kFlyingCoins = 5;

}  // namespace

void LayOut(KittyBankUI& widget) {
    // RepaintCoinCollectedUI hides the coin picture when the label reads "Full" or "Empty" in
    // place of a number.
    const Element plate =
        Row(Picture("ui/coin").Size(36).Into(widget._coinImage), Label().FontSize(30).Into(widget._coinCountText));
    LayOutEventWidget(
        widget, {.picture = "kitty_bank/face",
                 .tone = Teal,
                 .plate = Backed("ui/row_white", Shade::Light, {14, 0, 14, 4}).Size(150, 44).Add(plate.Hug().Gap(4))});
    widget._tutorialMarkerPosition = Build(widget.GetNode(), Element("TutorialMarker").On(Right));
    // KittyBankUI plays this clip by name when the bank becomes full and again when the widget is
    // enabled while full. It loops, so it runs on until another clip, such as "Idle", takes over.
    widget.Parts().animator->AddClip(
        Clip("Full").Shake("Emblem", 0.2f, 0.5f).Hop("Emblem", 16, 0.2f).Lasts(2.4f).Loop());
}

void LayOut(KittyBankScreen& screen) {
    // The picture starts as the pink kitty, and SetupUI swaps it for the yellow one when the bank
    // is full.
    const Element bank = Stack(Rays(720), Picture(kKitty).Size(520).Into(screen._bankImage).With<Breathe>(0.015f),
                               InfoButton(Bind(screen, &KittyBankScreen::OnTutorialButton)).At(TopLeft),
                               Timer().On(Bottom, {0, 4}).Into(screen._remainTimeText))
                             .FillWidth();
    // The coin is 108 high on a bar of 80, so the row reaches 14 beyond the bar above and below:
    // 80 + 14 + 14 = 108. The 40 at the sides lets the coin hang over the bar's end.
    const Element gauge = ProgressBar(Gold, Label().FontSize(kLabelSize).Into(screen._coinCountText))
                              .Height(80)
                              .Into(screen._slider)
                              .Add(Row(Picture("ui/coin").Size(108)).Align(Start).Cover({-40, -14, -40, -14}));
    // The buy button is made without words because SetupUI writes the price into it. Its text and
    // its skin are kept separately, since the skin alone changes tone with the fill.
    Popup(
        screen,
        {.title = "KittyBank", .onClose = Bind(screen, &KittyBankScreen::OnCloseButton), .tone = Teal, .ribbon = Pink},
        Column(bank, Space(kSmallGap), Column(gauge).Pad(kMargin, 0),
               Paragraph("KittyBankPopupDescription").FontSize(44)),
        Button(Primary, Words(), Bind(screen, &KittyBankScreen::OnBuyButton))
            .Named("Buy")
            .Spends()
            .Into(screen._buyText)
            .Into(screen._buySkin));
}

void LayOut(KittyBankTutorialScreen& screen) {
    Screen(screen, HowToPlay({{{WonLevelPicture(), "Winlevels"},
                               {Picture(kKitty).Size(300), "EarnCoins"},
                               {Picture("rewards/coins_5").Size(280), "CollectYourEarnings"}}},
                             "KittyBankToturialDescription", Bind(screen, &GameEventScreen::Close))
                       .Into(screen._tapButton));
    const auto setState = Bind(screen, &KittyBankTutorialScreen::SetTapButtonState);
    // The clip switches the tap button off at its start and on again at kHowToPlaySeconds, passing
    // 0 and 1 to SetTapButtonState. Without the second event the sheet could not be tapped away.
    screen.GetNode().Add<Animation>().AddClip(
        HowToPlayClip("Show").Event(0, setState, 0).Event(kHowToPlaySeconds, setState, 1));
}

void LayOut(KittyBankGamePlayScreen& screen) {
    const Element bank =
        Stack(Rays(1000), Picture(kKitty).Named("Bank").Size(560),
              Element("Slot").On(Top, {0, -70}).Into(screen._slot).Add(StarBurst().Into(screen._particle)));
    // A template for the flying coins; the loop below places a version of it for each one. The
    // lambda reads screen._slot when it runs, so the slot has to be filled by then, and the bank
    // that holds it stands before the coins in the column.
    const Element coin = Picture("ui/coin").Size(110).With<Appear>().Do([&screen](Node& node) {
        // At 0.6 the coin is 60% of the way across but at 132% of the height, so it rises above
        // the slot and drops into it at 1.
        node.Add<CoinCollectKittyBank>(Curve{{0, 0}, {0.6f, 1.32f}, {1, 1}}, screen._slot);
        node.Add<Animation>().AddClip(
            Clip("Flip").Stretch("", {{0, {1, 1}}, {0.2f, {0.25f, 1}}, {0.4f, {1, 1}}}).Loop());
    });
    std::vector<Element> coins;
    for (int i = 0; i < kFlyingCoins; ++i) {
        // Centres the coins in equal shares of the width: for five they stand at 0.1, 0.3, 0.5,
        // 0.7 and 0.9.
        coins.push_back(coin.On({(static_cast<float>(i) + 0.5f) / kFlyingCoins, 0.5f}).Into(screen._coins));
    }
    // The coins' parent starts hidden, and Initialize shows it when the opening clip gets there.
    const Element scene =
        Column(Ribbon("KittyBank", Pink), Space(110), bank,
               Pill("ui/coin").Named("Stored").Scaled(1.2f).Into(screen._coinStoredText),
               Stack(Stack(coins).Cover().Hidden().Into(screen._coinsParent)).Size(640, 130),
               Title().Named("Added").FontSize(kNumberSize).Tint(kSunshine).Into(screen._coinAddedText));
    // The scene ignores taps so that they reach the full-size "Skip" stack, which closes the
    // screen even while coins are still flying.
    Screen(screen, Veil(kBackdrop.WithAlpha(0.85f)),
           scene.Named("Scene").Gap(kSmallGap).On(Middle, {0, 60}).IgnoresTaps(),
           Label("TapToContinue").Tint(kPaleInk).With<Breathe>().At(Bottom, {0, 50}),
           Stack().Named("Skip").Cover().OnTap(Bind(screen, &GameEventScreen::Close)));

    auto& animator = screen.GetNode().Add<Animator>();
    // Initialize runs at 0.55 s. With the delays and the flight time, the first coin lands at
    // about 1.8 s and the last at about 3 s.
    animator.AddClip(Clip("Open")
                         .PopIn("Scene", 0, 0.35f)
                         .PopIn("Added", 0.25f)
                         .Event(0.55f, Bind(screen, &KittyBankGamePlayScreen::Initialize)));
    // The trigger that OnCoinAnimationDone sets for each landing plays this squash on the "Bank"
    // picture.
    animator.On("Collect", "Collect").AddClip(Clip("Collect").Squash("Bank", 0, 0.25f, 0.08f));
}

void RegisterKittyBank() {
    EventKinds::Current().Add<KittyBankGameEventController, KittyBankData, KittyBankProgressData>();
    // The widget needs a lambda because its component has to be added to the node first; for the
    // screens, LayOut is picked by the screen type.
    RegisterEventWidget("KittyBank", [](Node& node) { LayOut(node.Add<KittyBankUI>()); });
    RegisterScreen<KittyBankScreen>(KittyBankScreen::SCREEN_NAME, LayOut);
    RegisterScreen<KittyBankTutorialScreen>(KittyBankTutorialScreen::SCREEN_NAME, LayOut);
    RegisterScreen<KittyBankGamePlayScreen>(KittyBankGamePlayScreen::SCREEN_NAME, LayOut);
}

}  // namespace yumbo
