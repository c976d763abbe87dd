/*
 * Builds the season pass's small dialogs and registers the whole feature. RegisterSeasonPass is
 * the way in: it adds the event kind, the menu widget and five screens, giving each screen a
 * LayOut overload. A LayOut composes an element tree, hands it to Popup or Screen, and then adds a
 * "show" clip that finds its targets by node name. Names in the tree and names in the clip
 * therefore have to agree. Text that depends on the player is left empty in the tree, and Into
 * stores its node in a field of the screen.
 */
#include "events/season_pass/SeasonPassLayouts.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "events/core/EventKinds.h"
#include "events/season_pass/SeasonPassDialogs.h"
#include "events/season_pass/SeasonPassScreen.h"
#include "events/season_pass/SeasonPassUI.h"
#include "events/view/EventWidgetLayout.h"
#include "events/view/HowToPlayLayout.h"
#include "framework/screens/ScreenRegistry.h"
#include "look/Kit.h"
#include "look/Text.h"
#include "market/api/RewardArt.h"
#include "market/rewards/StarBurst.h"
#include "menu/api/MenuSlots.h"

namespace yumbo {

using namespace look;

namespace {

Element Ticket() { return Picture("season_pass/ticket").Named("Ticket"); }

// The ticket between the chests that it opens.
Element Showcase() {
    return Stack(Rays(640), Picture(OpenChestSprite("purple")).Size(220).At(BottomLeft),
                 Picture(OpenChestSprite("teal")).Size(220).At(BottomRight), Ticket())
        .Size(740, 340);
}

// The picture gets a fixed 270 by 150 slot and the words take what is left, so the words of
// stacked perks start at the same place however wide their pictures are.
Element Perk(const Element& picture, const Element& words) {
    return Row(Slot(picture).Size(270, 150), words.FontSize(kCaptionSize).Align(Start).Grow());
}

// Each call adds another Animator to the screen's node, so a layout calls this once, with its
// whole clip.
void AddShowClip(Component& screen, Clip clip) { screen.GetNode().Add<Animator>().AddClip(std::move(clip)); }

// Works on a layout that holds a node named "Ticket", which both Ticket() and Showcase() supply.
Clip TicketClip() { return Clip("show").PopIn("Ticket", 0.15f, 0.4f).Shake("Ticket", 0.5f, 0.5f, 6); }

void LayOut(SeasonPassFinishedScreen& screen) {
    Popup(screen, {.title = "SeasonPass", .tone = Special},
          Column(Stack(Ticket().Opacity(0.75f), Picture("ui/clock").Size(190).At(BottomRight)),
                 Paragraph("SeasonPassFinished")),
          Button(Primary, "Continue", Bind(screen, &GameEventScreen::Close)));
    AddShowClip(screen, TicketClip());
}

void LayOut(SeasonPassSuccessScreen& screen) {
    Popup(screen, {.title = "SuccesShopping", .tone = Special},
          Column(Showcase().Add(StarBurst(1.6f)), Paragraph("SeasonPassSuccess")),
          Button(Primary, "Ok", Bind(screen, &GameEventScreen::Close)));
    // The particle system is the StarBurst added to the showcase. It is looked up among the
    // screen's children, so this has to run after Popup has built them.
    AddShowClip(screen, TicketClip().Event(
                            0.4f, Bind(screen.GetNode().GetInChildren<ParticleSystem>(), &ParticleSystem::Play)));
}

void LayOut(SeasonPassTutorialScreen& screen) {
    // A fixed sample, not live progress: 6 of 8 is 0.75, so the label and the value must be
    // changed together.
    const Element bar =
        ProgressBar(Primary, Label(Digits("6 /8"))).Do([](Node& node) { node.Require<ui::Slider>().SetValue(0.75f); });
    // The middle picture reuses the real screen's gauge at a smaller width. Its Digits(8) is the
    // stage number on the end plate, separate from the total of 8 in the bar's label.
    Screen(screen, HowToPlay({{{WonLevelPicture(), "Winlevels"},
                               {SeasonPassGauge(bar, Outlined(Digits(8))).Width(400), "CollectBadge"},
                               {Picture(OpenChestSprite("purple")).Size(280), "GetRewards"}}},
                             "SeasonPassDescription", Bind(screen, &GameEventScreen::Close)));
    // This layout has no "Ticket" node, so it takes the clip that goes with HowToPlay instead of
    // TicketClip.
    AddShowClip(screen, HowToPlayClip("show"));
}

}  // namespace

// The heart's number, the name, the life description, the timer and the button's words are built
// without text. Into records their nodes in the screen, which can then write to them.
void LayOut(SeasonPassActivateScreen& screen) {
    const Element heart = Picture("ui/heart").Size(124).Add(Title().On(Middle, {0, 6}).Into(screen._heartNumberText));
    const Element name = Row(Outlined().FontSize(kCaptionSize).Tint(kSunshine).Into(screen._nameText))
                             .Background(Night.SpriteOf("fill"))
                             .Height(76)
                             .Pad(kSmallGap, 0);
    // onClose gives the player a way out without buying. The finished and success popups pass
    // none, and close by their single button.
    Popup(screen, {.title = "SeasonPass", .onClose = Bind(screen, &GameEventScreen::Close), .tone = Special},
          Column(Showcase().Add(Timer().On(Bottom).Into(screen._timerText)), Space(kGap),
                 Paragraph("SeasonPassDescription").FontSize(kCaptionSize), Heading("SeasonPassBonuses").Tint(kSoftInk),
                 Perk(heart, Paragraph().Into(screen._lifeDescriptionText)),
                 Perk(name, Paragraph("SeasonPassGoldenName")))
              .Gap(kSmallGap),
          Button(Primary, Words(), Bind(screen, &SeasonPassActivateScreen::OnSubmit))
              .Named("Buy")
              .Spends()
              .Into(screen._submitButtonText));
    AddShowClip(screen, TicketClip());
}

void RegisterSeasonPass() {
    EventKinds::Current().Add<SeasonPassGameEventController, SeasonPassData, SeasonPassProgressData>();
    RegisterEventWidget("SeasonPass", [](Node& node) {
        // The two trigger names must match the strings that SeasonPassUI passes to SetTrigger, or
        // its gain effect would not start.
        LayOutEventWidget(node.Add<SeasonPassUI>(), {.picture = "rewards/season_pass",
                                                     .tone = Special,
                                                     .token = "season_pass/badge",
                                                     .gainTrigger = "pointGainL",
                                                     .lastPointTrigger = "lastPointGain"});
    });
    // LayOut names a set of overloads, and the screen type of each call picks the match. The one
    // for SeasonPassScreen is declared in SeasonPassLayouts.h and defined beside that screen's
    // other elements.
    RegisterScreen<SeasonPassScreen>(SeasonPassScreen::SCREEN_NAME, LayOut);
    RegisterScreen<SeasonPassActivateScreen>(SeasonPassActivateScreen::SCREEN_NAME, LayOut);
    RegisterScreen<SeasonPassFinishedScreen>(SeasonPassFinishedScreen::SCREEN_NAME, LayOut);
    RegisterScreen<SeasonPassSuccessScreen>(SeasonPassSuccessScreen::SCREEN_NAME, LayOut);
    RegisterScreen<SeasonPassTutorialScreen>(SeasonPassTutorialScreen::SCREEN_NAME, LayOut);
}

}  // namespace yumbo
