/*
 * Builds the cards and the screen of the daily bonus, and fills in the references through which
 * DailyBonusItem and DailyBonusScreen work. The screen's layout makes the cards through Cards,
 * which runs the card's own layout on each node. The clips and triggers defined here are played by
 * name from those two classes, so a name has to change in both places.
 */
#include "framework/screens/ScreenRegistry.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "menu/daily_bonus/DailyBonusScreen.h"
#include "presentation/effects/EffectKit.h"

namespace yumbo {
namespace {

using namespace look;

constexpr int kColumns = 3;
constexpr Vec2 kCardSize{260, 340};
constexpr Vec2 kCardPitch{304, 380};

// The cards are placed by hand: the chosen one moves to the front, which a grid would take for a change of place.
Element Cards(std::vector<Ref<DailyBonusItem>>& into) {
    std::vector<Element> cards;
    for (int i = 0; i < kDailyCardCount; ++i) {
        // Columns run from -1 to 1 and rows from 1 down to -1. Card 1 gets (-1, 1) and stands at
        // (-304, 380), card 5 is in the middle, and card 9 is at (304, -380).
        const Vec2 cell{i % kColumns - 1, 1 - i / kColumns};
        // The empty tap handler gives the node its button, which the card's layout requires, so
        // OnTap comes before Do. DailyBonusScreen::Initialization sets the real handler.
        cards.push_back(Element(fmt::format("Card{}", i + 1))
                            .Size(kCardSize.x, kCardSize.y)
                            .On(Middle, cell * kCardPitch)
                            .OnTap({})
                            .Silent()
                            .Do([](Node& node) { LayOut(node.Add<DailyBonusItem>()); })
                            .Into(into));
    }
    // The column count serves for the height as well, which holds only while nine cards make three
    // rows of three.
    return Stack(cards).Size(kCardPitch.x * kColumns, kCardPitch.y * kColumns);
}

ParticleSettings Burst() {
    return {.sprites = {Sprite("fx/star"), Sprite("fx/confetti"), Sprite("fx/spark")},
            .burst = 44,
            .radius = {90, 150},
            .lifetime = {0.8f, 1.4f},
            .speed = {500, 1100},
            .gravity = 900,
            .drag = 2.5f,
            .size = {36, 70},
            .spin = {-360, 360},
            .colors = effect::Rainbow()};
}

}  // namespace

void LayOut(DailyBonusItem& card) {
    const Element front = Picture("rewards/card_front")
                              .Add(Picture().Size(216).On(Middle, {0, -24}).With<Spin>(20.0f).Into(card._glowTexture),
                                   Picture().Size(186).On(Middle, {0, -24}).Into(card._picture),
                                   Outlined().FontSize(38).Size(200, 56).On(Top, {0, -49}).Into(card._title));
    // Glow, back and front share one parent, so a turn tilts and scales them together, and
    // ShowFace picks which of them are seen.
    const Element turning = Stack(Picture("ui/glow").Size(640).On(Middle).Tint(kSunshine).Into(card._glowCard),
                                  Picture("rewards/card_back").Into(card._back), front.Into(card._front));
    // This has to stay the card's first child, because StartSwaying looks for the animator there.
    // It ignores taps, which are meant for the button on the card itself.
    Node& sway = Build(card.GetNode(), Stack(turning.Into(card._cardAnimator)).IgnoresTaps());
    // One loop rocks the card by 2 degrees to either side, the other lifts it by 10 and lowers it.
    // Both end where they began, so they repeat without a jump.
    sway.Add<Animator>()
        .AddClip(Clip("Still").Rest(""))
        .AddClip(Clip("DailyItem").Rotate("", {{0, 0}, {0.7f, 2}, {2.1f, -2}, {2.8f, 0}}).Loop())
        .AddClip(Clip("DailyItem1").Move("", {{0, {0, 0}}, {1.1f, {0, 10}}, {2.2f, {0, 0}}}).Loop());
    card._buttonItem = card.GetNode().Require<ui::Button>();
}

void LayOut(DailyBonusScreen& screen) {
    // The button waits at scale zero until "Run", then pops in 0.8 seconds later, while the new
    // description is fading in.
    const Element claim = Button(Primary, "Claim", Bind(screen, &DailyBonusScreen::CloseScreen)).Do([](Node& node) {
        auto& animator = node.Add<Animator>();
        animator.AddClip(Clip("Hidden").Scale("", {{0, 0}})).AddClip(Clip("Shown").PopIn("", 0.8f));
        animator.On("Run", "Shown");
    });
    // The claim button also marks where the deck lies: StartCardSpread deals from just below it.
    const Element table = Column(Ribbon("DailyBonusTitle", Special).Width(840).With<Appear>(),
                                 Paragraph().Height(130).Into(screen._textDescription), Cards(screen._dailyBonusItems),
                                 claim.Into(screen._animatorButton))
                              .Width(1000)
                              .Pad(kGap);

    Screen(screen, Veil().Into(screen._blackPanel), Rays(1900, kSunshine.WithAlpha(0.12f)),
           Element("Fit", [](Node& node) { node.Add<ui::FitLayout>(); }).Add(table).Cover());
    screen._particleSystemItem = effect::AddParticles(screen.GetNode(), "Burst", Burst()).Require<ParticleSystem>();
    // OnExit waits kExitSeconds for "Leave", also 0.2 seconds; a longer fade here needs a longer
    // wait there.
    screen.GetNode()
        .Add<Animation>()
        .Autoplay(Clip("Arrive").FadeIn("", 0, 0.15f))
        .AddClip(Clip("Leave").FadeOut("", 0, 0.2f));
}

void RegisterDailyBonus() { RegisterScreen<DailyBonusScreen>(DailyBonusScreen::SCREEN_NAME, LayOut); }

}  // namespace yumbo
