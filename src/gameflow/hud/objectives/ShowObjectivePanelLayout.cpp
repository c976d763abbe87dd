/*
 * Builds the goals board and the two sets of clips that move it. The animator drives the board and
 * the dusk, and its clip events go through ShowObjectiveAnimatorController to the event bus, where
 * ShowObjectivePanel picks them up. A separate Animation fades the shade in and out at the panel's
 * request.
 */
#include "board/data/LevelData.h"
#include "engine/anim/Animator.h"
#include "gameflow/canvas/Widgets.h"
#include "gameflow/hud/objectives/ObjectiveElement.h"
#include "gameflow/hud/objectives/ShowObjectiveAnimatorController.h"
#include "gameflow/hud/objectives/ShowObjectivePanel.h"
#include "look/Kit.h"
#include "look/Motions.h"

namespace yumbo {

using namespace look;

namespace {

// The board sweeps in from one side, its bearer hops and the goals pop up, and it leaves by the other as
// the dusk lifts.
Animator& AnimateBoard(Node& board, Node& dusk) {
    // The board waits 1200 to one side of its place and leaves 1200 to the other.
    constexpr Vec2 kOffStage{1200, 0};
    auto& events = board.Add<ShowObjectiveAnimatorController>();
    auto& animator = board.Add<Animator>();
    // Presenting leaves the dusk at 0.15, so the waiting clip also puts it back to rest for the
    // next showing.
    animator.AddClip(Clip("Waiting").Move("", {{0, -kOffStage}}).Rest(dusk))
        .AddClip(Clip("Arriving")
                     .SlideIn("", -kOffStage, 0, 0.4f)
                     .Event(0.4f, Bind(events, &ShowObjectiveAnimatorController::ObjectiveFishOut)))
        .AddClip(Clip("Presenting")
                     .Hop("Bearer", 50)
                     .SlideOut("", kOffStage, 1.25f, 0.3f)
                     .Fade(dusk, {{1.25f, 1}, {1.55f, 0.15f}})
                     .Event(1.55f, Bind(events, &ShowObjectiveAnimatorController::EndOfAnimation)));
    // The panel fires both triggers: Start after its delay, HidePanel when the arriving clip
    // reports at 0.4 seconds, just as the slide ends. Presenting then slides out from 1.25 to 1.55
    // and reports its end, about 1.95 seconds after Start, or half that if sped up throughout.
    return animator.On("Start", "Arriving").On("HidePanel", "Presenting");
}

}  // namespace

void LayOut(ObjectiveElement& element) {
    BuildOn(element.GetNode(),
            Column(Picture().Size(140).Into(element._objectiveImage), Heading().Into(element._countText))
                .Gap(0)
                .With<Appear>(0.0f, 0.2f));
}

void LayOut(ShowObjectivePanel& panel) {
    // The length of this vector is the limit at which the panel's SetObjective stops taking goals.
    const std::vector goals(LevelData::MAX_OBJECTIVES, Widget<ObjectiveElement>("Goal").Into(panel._objectives));
    // Three columns are only the starting value; Show sets the number anew for each level.
    const Element card = Backed("ui/card", Shade::Light, {kMargin, kMargin, kMargin, kSmallGap})
                             .Add(Grid(3, goals).Gap(kSmallGap).Into(panel._gridLayout));
    const Element board =
        Stack(Picture("mascot/cheering").Named("Bearer").Size(380).On(Top, {0, 190}),
              Panel(Secondary, card, Ribbon("Goals").Width(640).On(Top, {0, -13})).Pad({40, 120, 40, 66}))
            .Named("Board")
            .Width(820)
            .On(Middle, {0, -80});
    // Shade lies inside Dusk, so the Animation and the animator each fade a node of their own and
    // do not overwrite one another. The panel can ignore taps because its Update reads the pointer
    // directly.
    BuildOn(panel.GetNode(), Stack(Stack(Veil().Named("Shade")).Named("Dusk").Cover(), board).Cover().IgnoresTaps());

    // Must follow BuildOn, which creates the nodes looked up here by name.
    panel._showAnimator = AnimateBoard(*panel.GetNode().Find("Board"), *panel.GetNode().Find("Dusk"));
    panel._animation = panel.GetNode()
                           .Add<Animation>()
                           .AddClip(Clip(ShowObjectivePanel::BLACK_SCREEN_SHOW_ANIMATION_NAME).FadeIn("Shade", 0, 0.5f))
                           .AddClip(Clip(ShowObjectivePanel::BLACK_SCREEN_HIDE_ANIMATION_NAME).FadeOut("Shade"));
}

}  // namespace yumbo
