// Free rewards run down one side of a rail of stage numbers, and those of the pass down the other.
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "events/season_pass/SeasonPassDialogs.h"
#include "events/season_pass/SeasonPassLayouts.h"
#include "events/season_pass/SeasonPassPanels.h"
#include "events/season_pass/SeasonPassScreen.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/Text.h"
#include "market/api/IRewardController.h"
#include "market/rewards/StarBurst.h"

namespace yumbo {

using namespace look;

namespace {

constexpr float kBannerHeight = 430;
constexpr float kRailWidth = 26;
constexpr float kPlateSize = 112;
// A slot is 236 high in a row of SeasonPassRewardPanel::kLength, 296, which leaves 60 between the
// slots of neighbouring rows.
constexpr Vec2 kSlotSize{330, 236};
constexpr Color kUnlit = Color::Hex(0x2b2268);
constexpr Color kLit = Color::Hex(0x8a52dc);
constexpr Color kUnlitRail = Color::Hex(0x1a1445);

// As high as its parent, down the middle.
Element Rail(Color color) {
    return Veil(color).Width(kRailWidth).Do([](Node& node) { ui::RectOf(node).SetAnchors({0.5f, 0}, {0.5f, 1}); });
}

// As wide as its parent, hanging from the top.
Element Hanging(const Element& element) {
    // Fixed to the top edge, it grows downwards when its height is set, and a negative offset
    // moves it down the list. SeasonPassScreen::SetReach relies on both.
    return element.Cover().Do([](Node& node) {
        ui::RectOf(node).SetAnchors({0, 1}, {1, 1});
        ui::RectOf(node).SetAttachment(Top);
    });
}

Element StagePlate(const Element& mark) {
    return Picture("season_pass/stage").Size(kPlateSize).Add(mark.On(Middle, {0, 4}));
}

Element Captions() {
    const auto side = [](const Tone& tone, const char* key) {
        return Bar(tone, Heading(key)).Pad({kGap, 10, kGap, 30}).Height(112).Grow();
    };
    // Free comes first and the pass second, the same order as the columns in
    // SeasonPassRewardPanel::LayOut; the two must change together.
    return Row(side(Secondary, "Free"), side(Gold, "SeasonPass")).Gap(0);
}

}  // namespace

// The badge and the plate lie over the bar and stick out 56 at each side, which the outer padding
// of 56 makes room for. The plate is 112 wide, so it is centred on the bar's end. The 20 added
// above and below make 76 + 40 = 116, just the badge's height. The CompleteStage clip finds the
// plate by the name "NextPlate".
Element SeasonPassGauge(const Element& bar, const Element& stageNumber) {
    const Element ends =
        Row(Picture("season_pass/badge").Size(116), Spacer(), StagePlate(stageNumber).Named("NextPlate"));
    return Row(bar.Height(76).Grow().Add(ends.Cover({-56, -20, -56, -20}))).Pad(56, 0);
}

// Into stores the new nodes in this slot's own fields, which is why the slot may not move
// afterwards. The three marks start hidden and the button starts without an action; both wait for
// the first Show or ShowLocked. The lock's node name is also used by SeasonPassRewardPanel::LayOut
// to find it.
Element SeasonPassRewardSlot::MakeElement(const char* background, const std::string& buttonName) {
    const Element claim = Row(Outlined("Claim").FontSize(kCaptionSize))
                              .Background(Primary.SpriteOf("fill"))
                              .Size(200, 60)
                              .Pad(kGap, 0)
                              .With<Breathe>();
    return Stack(Picture("ui/glow").Size(220).On(Middle, {0, 8}).IgnoresTaps(),
                 Stack().Size(IRewardView::kSize).Into(_parent), claim.On(Bottom, {0, 10}).Hidden().Into(_claim),
                 Picture("ui/tick").Size(92).At(BottomRight, {6, 8}).With<Appear>().Hidden().Into(_checkMark),
                 Picture("ui/circle")
                     .Tint(kUnlitRail)
                     .Named("Lock")
                     .Size(88)
                     .Add(Picture("ui/lock").Size(62).On(Middle))
                     .On(TopRight, {-24, -24})
                     .Hidden()
                     .Into(_lock))
        .Named(buttonName)
        .Background(background)
        .Size(kSlotSize.x, kSlotSize.y)
        .Pad({0, 0, 0, 44})
        .OnTap({})
        .Into(_button);
}

void SeasonPassRewardPanel::LayOut() {
    const std::string number = std::to_string(_stageIndex);
    // The first stage has index 0 and bears a star instead of a number, so the numbered plates
    // start at 1.
    const Element mark = _stageIndex == 0 ? Picture("ui/star").Size(64) : Outlined(Digits(_stageIndex));
    BuildOn(GetNode(), Row(Column(_free.MakeElement("ui/row_blue", "Free" + number)).Grow(), StagePlate(mark),
                           Column(_seasonPass.MakeElement("ui/row_gold", "Pass" + number)).Grow())
                           .Gap(0)
                           .Height(kLength));

    auto& animator = GetNode().Add<Animator>();
    // The clip must wait for the "lock" trigger that OnLockTapped sets, and not run as the row
    // appears.
    animator.SetPlaysAutomatically(false);
    // Looked up after BuildOn has made the nodes, and within this row's pass button, the side that
    // ShowLocked is used on. Both results are dereferenced unchecked, so the names here must stay
    // equal to those given above and in MakeElement.
    Node& lock = *GetNode().FindDeep("Pass" + number)->Find("Lock");
    animator.On("lock", "lock").AddClip(Clip("lock").Shake(lock, 0, 0.45f, 22).Pulse(lock, 0, 0.45f, 1.35f));
}

void SeasonPassGrandPrizePanel::LayOut() {
    const Element words =
        Column(Title("SeasonPassGrandPrize"), Paragraph("SeasonPassGrandPrizeDescription").FontSize(kCaptionSize));
    // The slot is narrowed from its usual 330 to 260, to leave room for the words beside it.
    const Element prize = Stack(Rays(440), _prize.MakeElement("ui/row_gold", "GrandPrize").Width(260));
    BuildOn(GetNode(),
            Column(Panel(Warm, Row(prize, words.Gap(kSmallGap).Grow())).Grow()).Pad(kMargin, kGap).Height(kLength));
}

void LayOut(SeasonPassScreen& screen) {
    // The name is captured by value because the parameter is gone by the time of the tap. Opening
    // goes through OpenOver so that this screen is locked while the dialog is up.
    const auto open = [&](const char* name) { return Bind(screen, [&screen, name] { screen.OpenOver(name); }); };
    const Element banner =
        Stack(Scenery("season_pass/banner"), Ribbon("SeasonPass").Width(800).At(Top, {0, -kGap}),
              InfoButton(open(SeasonPassTutorialScreen::SCREEN_NAME)).Size(100).At(TopLeft, {kGap, -kMargin}),
              CloseButton(Bind(screen, &GameEventScreen::Close)).At(TopRight, {-kGap, -30}),
              Timer().At(BottomLeft, {kGap, kMargin}).Into(screen._timerText),
              SmallButton(Primary, "Activate", open(SeasonPassActivateScreen::SCREEN_NAME))
                  .MaxWidth(320)
                  .With<Breathe>()
                  .At(BottomRight, {-kGap, kSmallGap})
                  .Into(screen._activateButton))
            .FillWidth()
            .Height(kBannerHeight)
            .Clipped();

    const Element bar =
        ProgressBar(Primary, Label().FontSize(kLabelSize).Into(screen._sliderText)).Into(screen._slider);
    // The bar, its label, the burst and the plate's number are all stored in the screen, since
    // SetSlider and PlaySliderParticle drive them later.
    const Element gauge =
        SeasonPassGauge(bar.Add(StarBurst().Into(screen._sliderParticle)), Outlined().Into(screen._sliderStageText));

    // Starts with no height; SetReach gives it one on the first repaint. It carries a bright rail
    // of its own, so the rail too appears lit as far as the light reaches.
    const Element light = Hanging(Stack(Veil(kLit), Rail(kSunshine))).Height(0).Into(screen._lightPanel);
    // A thin line with a padlock on it, marking where the light ends. CreateRewardPanels moves it
    // in front of the rows, so it has to ignore taps or it would take those meant for the slots
    // beneath.
    const Element marker = Hanging(Stack(Veil(kSunshine), Picture("ui/circle")
                                                              .Tint(kUnlitRail)
                                                              .Named("Padlock")
                                                              .Size(108)
                                                              .On(Middle)
                                                              .Add(Picture("ui/lock").Size(80).On(Middle))))
                               .Height(10)
                               .IgnoresTaps()
                               .Into(screen._lockTransform);
    // The order matters: the dark rail is first, so the light covers it. The reward rows are added
    // to this same content later, by CreateRewardPanels.
    const Element list = Scrolling(
        Arrangement::Column, Column(Rail(kUnlitRail), light, marker).Gap(0).VAlign(Start).Into(screen._rewardContent));

    const Element page = Column(banner, Bar(Special, gauge.Named("Gauge").Grow()).Height(170), Captions(),
                                list.Into(screen._scrollRect));
    // The tap blocker comes after the page so that it lies over everything, the close button
    // included. It is hidden until SetLockPanel shows it.
    Screen(screen, Veil(kUnlit), page.Gap(0).Cover().With<Appear>(0.0f, 1.0f),
           Stack().Cover().BlocksTaps().Hidden().Into(screen._lockImage));

    auto& animator = screen.GetNode().Add<Animator>();
    animator.SetPlaysAutomatically(false);
    // The trigger names are those that SeasonPassScreen sets in OnSliderMoved and NextStage.
    animator.On("CompleteStage", "CompleteStage").On("NextStage", "NextStage");
    // At 0.3 the padlock starts to shake and the gauge changes over in the burst; at 0.7, when the
    // shake of 0.4 is over, the light sets off. The clip does not start the next one: NextStage
    // does, when the light has arrived.
    animator.AddClip(Clip("CompleteStage")
                         .Pulse("NextPlate", 0, 0.6f, 1.5f)
                         .Shake("Padlock", 0.3f, 0.4f, 20)
                         .Event(0.3f, Bind(screen, &SeasonPassScreen::PlaySliderParticle))
                         .Event(0.7f, Bind(screen, &SeasonPassScreen::MoveToNextStage)));
    // The event at the end is what unlocks the screen. Without it, the tap blocker would stay up
    // after each filled stage.
    animator.AddClip(Clip("NextStage")
                         .Squash("Padlock", 0, 0.3f, 0.3f)
                         .Event(0.3f, Bind(screen, &SeasonPassScreen::OnNextStageDone)));
}

}  // namespace yumbo
