/*
 * Lays out the hunt's widget, main screen and tutorial, and registers them together with the event
 * kind and the chest screen. Each LayOut builds a tree of elements and stores the parts the
 * screen's code needs in its fields through Into. Clips reach nodes by the names given with Named,
 * and their events call back into the screen, so names and bindings have to change together.
 */
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "events/core/EventKinds.h"
#include "events/treasure_hunt/TreasureHuntGameEventController.h"
#include "events/treasure_hunt/TreasureHuntOpenChestScreen.h"
#include "events/treasure_hunt/TreasureHuntScreen.h"
#include "events/treasure_hunt/TreasureHuntUI.h"
#include "events/view/EventBanner.h"
#include "events/view/EventWidgetLayout.h"
#include "events/view/HowToPlayLayout.h"
#include "framework/screens/ScreenRegistry.h"
#include "look/Text.h"
#include "market/api/RewardArt.h"
#include "market/rewards/StarBurst.h"
#include "menu/api/MenuSlots.h"

namespace yumbo {

using namespace look;

namespace {

constexpr const char* kCompass = "treasure_hunt/compass";

}  // namespace

void LayOut(TreasureHuntUI& widget) {
    LayOutEventWidget(widget, {.picture = "treasure_hunt/map",
                               .tone = Secondary,
                               .token = kCompass,
                               .gainTrigger = widget._gainTrigger,
                               .lastPointTrigger = widget._lastPointTrigger});
}

void LayOut(TreasureHuntScreen& screen) {
    // The chest is named Treasure because the Idle and Show clips below look it up by that name.
    const Element banner = EventBanner(
        "treasure_hunt/island", Picture(OpenChestSprite("yellow")).Named("Treasure").Size(210).On(Middle, {70, -14}),
        InfoButton(Bind(screen, &TreasureHuntScreen::OnTutorialButtonClicked)).At(TopLeft, {10, -10}),
        Timer().On(Bottom).Into(screen._timeRemainText));
    // Both buttons lie in the same place, and ShowButton in the screen leaves just one of them
    // active. The stack is named as a whole, so one clip scales whichever is shown.
    const Element buttons = Stack(
        Button(Primary, "Continue", Bind(screen, &TreasureHuntScreen::OnContinueCLicked)).Into(screen._continueButton),
        Button(Primary, "Claim", Bind(screen, &TreasureHuntScreen::OnClaimClicked)).Into(screen._claimButton),
        StarBurst().Into(screen._buttonParticle));
    // The chests' column is left empty here; the screen's AddChestRows fills it with a row for
    // each stage.
    Popup(screen, {.title = "TreasureHunt", .tone = Teal, .ribbon = Warm},
          Column(banner, Space(kSmallGap), Paragraph().FontSize(44).Into(screen._description),
                 Column().Gap(4).Into(screen._chestsParent)),
          buttons.Named("Buttons"));

    auto& animator = screen.GetNode().Add<Animator>();
    // Kept by the screen, which adds a further clip to this animator for each chest.
    screen._animator = animator;
    animator.AddClip(Clip("Idle").Rest("Buttons").Rest("Treasure"));
    animator.On("show", "Show").AddClip(Clip("Show").PopIn("Treasure", 0.15f, 0.4f));
    // At 0.15 s the buttons are at half size, and that is when OnButtonAnimation swaps Continue
    // for Claim. At 0.45 s they are back at full size and can be pressed again.
    animator.On("button", "Button")
        .AddClip(Clip("Button")
                     .Scale("Buttons", {{0, 1}, {0.15f, 0.5f}, {0.45f, 1, Ease::OutBack}})
                     .Event(0.15f, Bind(screen, &TreasureHuntScreen::OnButtonAnimation))
                     .Event(0.45f, Bind(screen, &TreasureHuntScreen::OnButtonAnimationDone)));
}

void LayOut(TreasureHuntTutorialScreen& screen) {
    std::vector<Element> tries;
    // The order matters: the tutorial's Initialization fills _tryNumbers by position, so FirstTry
    // gets the points for index 0.
    for (const char* key : {"FirstTry", "SecondTry", "ThirdTry"}) {
        tries.push_back(Column(Row(Picture(kCompass).Size(84), Heading().Into(screen._tryNumbers)).Hug().Gap(kSmallGap),
                               Caption(key))
                            .Gap(0)
                            .Width(250));
    }
    Screen(screen, HowToPlay({{{WonLevelPicture(), "Winlevels"},
                               {Picture(kCompass).Size(250), "WinLevelsToCollectCompass"},
                               {Picture(OpenChestSprite("yellow")).Size(290), "GetRewards"}}},
                             Row(tries), Bind(screen, &TreasureHuntTutorialScreen::OnTapClicked))
                       .Into(screen._button));
    // This event turns the button back on after OnEnter has turned it off. Without it the button
    // would stay off.
    screen.GetNode().Add<Animation>().AddClip(
        HowToPlayClip("Show").Event(kHowToPlaySeconds, Bind(screen, &TreasureHuntTutorialScreen::OnShowAnimationDone)));
}

void RegisterTreasureHunt() {
    EventKinds::Current().Add<TreasureHuntGameEventController, TreasureHuntData, TreasureHuntProgressData>();
    RegisterEventWidget("TreasureHunt", [](Node& node) { LayOut(node.Add<TreasureHuntUI>()); });
    // LayOut is overloaded, and the screen type given here selects the right one.
    RegisterScreen<TreasureHuntScreen>(TreasureHuntScreen::SCREEN_NAME, LayOut);
    RegisterScreen<TreasureHuntTutorialScreen>(TreasureHuntTutorialScreen::SCREEN_NAME, LayOut);
    // This screen has its layout as a static member, as it passes its slot count on to the base
    // class's layout.
    RegisterScreen<TreasureHuntOpenChestScreen>(TreasureHuntOpenChestScreen::SCREEN_NAME,
                                                TreasureHuntOpenChestScreen::LayOut);
}

}  // namespace yumbo
