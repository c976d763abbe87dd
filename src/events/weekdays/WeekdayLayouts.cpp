/*
 * Builds the buttons and screens of the seven weekday events from one table of looks.
 * RegisterWeekdays registers the event kinds, then a widget and a screen for each row, both under
 * the name of the row's event type. The registered functions add the component to a node and call
 * its LayOut, which creates the elements and fills the members that the DailyUI and DailyScreen
 * code works with.
 */
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "events/view/EventBanner.h"
#include "events/view/EventWidgetLayout.h"
#include "events/weekdays/DailyScreen.h"
#include "events/weekdays/DailyUI.h"
#include "framework/screens/ScreenRegistry.h"
#include "look/Motions.h"
#include "look/Text.h"
#include "market/rewards/StarBurst.h"
#include "menu/api/MenuSlots.h"

namespace yumbo {

using namespace look;

// Stays outside the unnamed namespace because DailyUI.h and DailyScreen.h declare it in yumbo;
// inside, it would be a different type.
struct WeekdayLook {
    GameEventType type;
    const char* scene;
    const char* emblem;
    // May differ from the emblem: MovesThursday shows a sneaker but counts extra moves.
    const char* token;  // One point.
    Tone tone;
    Tone ribbon;
};

namespace {

// A new weekday event needs a row here for its button and screen, and a controller in
// RegisterWeekdayKinds.
constexpr WeekdayLook kWeekdays[] = {
    {GameEventType::RocketMonday, "weekdays/space", "rewards/rocket", "rewards/rocket", Night, Danger},
    {GameEventType::FirstTryTuesday, "weekdays/range", "weekdays/target", "weekdays/target", Primary, Danger},
    {GameEventType::BombWednesday, "weekdays/canyon", "rewards/bomb", "rewards/bomb", Warm, Night},
    {GameEventType::MovesThursday, "weekdays/road", "weekdays/sneaker", "rewards/extra_moves", Teal, Secondary},
    {GameEventType::DiscoFriday, "weekdays/dance_floor", "weekdays/mirror_ball", "rewards/cube", Special, Pink},
    {GameEventType::ThreeStarSaturday, "weekdays/night_sky", "weekdays/three_stars", "ui/star", Secondary, Special},
    {GameEventType::ComboSunday, "weekdays/rainbow", "weekdays/prism_pair", "weekdays/prism_pair", Pink, Special},
};

}  // namespace

// The trigger names are those the constructor passed to PointsWidget, so the animation and the
// code that fires it agree.
void DailyUI::LayOut(const WeekdayLook& look) {
    LayOutEventWidget(*this, {.picture = look.emblem,
                              .tone = look.tone,
                              .token = look.token,
                              .gainTrigger = _gainTrigger,
                              .lastPointTrigger = _lastPointTrigger});
}

// Has to run before Initialization, which draws into the members filled here.
void DailyScreen::LayOut(const WeekdayLook& look) {
    const Element banner = EventBanner(
        look.scene, Stack(Picture(look.emblem).Size(270).With<Breathe>()).Named("Emblem").On(Middle, {0, 14}),
        Timer().On(Bottom).Into(_remainTimeText));
    const Element reward =
        Slot(Row(Picture().Size(150).Into(_rewardImage), Number().Into(_rewardCountText)).Hug().Pad(kGap, 0));
    // The gauge and the claim button share one stack in the popup's lower part, and SetVisual
    // shows one or the other.
    const Element gauge =
        Row(Picture(look.token).Size(110),
            ProgressBar(Gold, Label().FontSize(kLabelSize).Into(_sliderText)).Height(84).Grow().Into(_slider));
    const Element claim = Button(Primary, "HaveFun", Bind(this, &DailyScreen::OnClaimClicked)).Into(_claimButton);
    Popup(*this,
          {.title = std::string(EnumName(look.type)),
           .onClose = Bind(this, &GameEventScreen::Close),
           .tone = look.tone,
           .ribbon = look.ribbon,
           .closeButton = &_exitButton},
          Column(banner, Space(kSmallGap), Paragraph().Into(_description),
                 Column(Caption("RewardTitle"), reward).Gap(4).Into(_reward)),
          Stack(gauge.Pad(kMargin, 0).Into(_gauge), Stack(claim).Named("Prize"), StarBurst().Into(_buttonParticle))
              .FillWidth()
              .MinSize(0, 150));

    // OnEnter sets the trigger "show" and OnSliderMoveDone sets "button". The clips find their
    // targets by the names "Emblem" and "Prize" given above, so a renamed element must be renamed
    // here too.
    _animator = GetNode().Add<Animator>();
    _animator->AddClip(Clip("Idle").Rest("Emblem").Rest("Prize"));
    _animator->On("show", "Show").AddClip(Clip("Show").PopIn("Emblem", 0.1f, 0.4f));
    _animator->On("button", "Button").AddClip(Clip("Button").PopIn("Prize").Shake("Emblem", 0, 0.6f));
}

// Defined in WeekdayKinds.cpp; the two signatures have to match.
void RegisterWeekdayKinds();

void RegisterWeekdays() {
    RegisterWeekdayKinds();
    // The functions below keep a reference to the row after the loop ends. That holds because
    // kWeekdays lives as long as the program; a copied loop variable would not.
    for (const WeekdayLook& day : kWeekdays) {
        // DailyUI asks for the screen by its event's name, so that name must equal the enum's
        // name.
        const std::string name(EnumName(day.type));
        RegisterEventWidget(name, [&day](Node& node) { node.Add<DailyUI>(day.type).LayOut(day); });
        FSUIManagementConfig::Current().Add(name, [&day](Node& node) -> FUIElement& {
            auto& screen = node.Add<DailyScreen>();
            screen.LayOut(day);
            return screen;
        });
    }
}

}  // namespace yumbo
