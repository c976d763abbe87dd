#include "events/view/EventWidgetLayout.h"

#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "events/view/GameEventUI.h"
#include "look/Kit.h"
#include "look/Text.h"
#include "market/rewards/StarBurst.h"
#include "menu/home/HomeWidget.h"

namespace yumbo {
namespace {

using namespace look;

constexpr float kSmallLettering = 30;
constexpr float kGainHeight = 96;
constexpr float kGainPeakScale = 1.15f;
// The gained points peak just above the widget, within the room that the home page leaves there, clear of the
// countdown of the widget above.
constexpr float kGainPeak =
    kHomeWidgetSide / 2 + kHomeWidgetHeadroom - kGainHeight * kGainPeakScale / 2 - look::kSmallGap / 2;

// The gauge or plate over the countdown stands clear of the countdown's letters, which rise above their own plate in
// the tall scripts.
constexpr float kPlateClearance = 60;
constexpr float kTokenSize = 54;
// How far the token stands out past the gauge's end.
constexpr float kTokenOverhang = 28;

// The count starts past the token, which stands over the gauge's end.
Element Gauge(EventWidgetParts& parts, const EventWidgetLook& look) {
    const Element count = Label().FontSize(kSmallLettering).Into(parts.sliderText).Grow();
    return ProgressBar(Primary, Row(Space(kTokenSize - kTokenOverhang), count).Gap(0))
        .MinSize(0, 0)
        .Size(166, 42)
        .Into(parts.slider)
        .Add(Row(Picture(look.token).Size(kTokenSize)).Align(Start).Cover({-kTokenOverhang, -6, -kTokenOverhang, -6}));
}

Element Gain(EventWidgetParts& parts, const EventWidgetLook& look) {
    return Row(Picture(look.token).Size(kGainHeight), Outlined().FontSize(kHeadingSize).Into(parts.collectedNumberText))
        .Named("Gain")
        .Hug()
        .Gap(0)
        .IgnoresTaps()
        .Hidden();
}

void AddGainClips(GameEventWidget& widget, Animator& animator, const EventWidgetLook& look) {
    constexpr float kLands = 0.85f;
    animator.On(look.gainTrigger, "PointGain").On(look.lastPointTrigger, "LastPoint");
    animator.AddClip(
        Clip("PointGain")
            .Show("Gain", {{0, true}, {kLands, false}})
            .Move("Gain", {{0, {0, 40}},
                           {0.3f, {0, kGainPeak - 10}, Ease::OutBack},
                           {0.6f, {0, kGainPeak}},
                           {kLands, {0, -30}, Ease::InBack}})
            .Scale("Gain", {{0, 0}, {0.3f, kGainPeakScale, Ease::OutBack}, {0.6f, kGainPeakScale}, {kLands, 0.5f}})
            .Squash("Face", kLands)
            .Event(kLands, Bind(widget, &GameEventWidget::OnPointGainedDone)));
    animator.AddClip(Clip("LastPoint")
                         .Pulse("Face", 0, 0.6f, 1.25f)
                         .Shake("Emblem", 0.1f, 0.5f)
                         .Event(0.7f, Bind(widget, &GameEventWidget::OnLastPointGainedDone)));
}

}  // namespace

void LayOutEventWidget(GameEventWidget& widget, const EventWidgetLook& look) {
    EventWidgetParts& parts = widget.Parts();
    const bool collects = !look.token.empty();
    const Element plate = collects ? Gauge(parts, look) : look.plate;

    const Element face =
        HomeWidget("events/medallion_" + std::string(look.tone.name), Label().Into(parts.remainTimeText))
            .Named("Face")
            .Add(Picture(look.picture).Named("Emblem").Size(140).At(Top, {0, plate ? 12 : -2}),
                 plate ? plate.At(Bottom, {0, kPlateClearance}) : Element(),
                 Badge().On(TopRight, {-32, -22}).Scaled(0.8f).Hidden().Into(parts.badge));
    Element root = Stack(face).OnTap({}).Into(parts.button);
    if (collects) {
        root = root.Add(StarBurst(0.4f).Into(parts.pointParticle), StarBurst(0.9f).Into(parts.lastPointParticle),
                        Gain(parts, look).On(Middle));
    }
    BuildOn(widget.GetNode(), root);

    auto& animator = widget.GetNode().Add<Animator>();
    parts.animator = animator;
    animator.AddClip(Clip("Idle").Rest("Face").Rest("Emblem"));
    if (collects) AddGainClips(widget, animator, look);
}

}  // namespace yumbo
