/*
 * Builds the node trees of five overlays, one LayOut overload for each. As a friend of its
 * component, each overload stores the nodes it makes in the private Ref fields through Into, and
 * some also bind taps to private handlers. Those fields are empty until the overload has run, so
 * it must precede the component methods that use them. Clips are registered under the names that
 * the components later play.
 */
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gameflow/canvas/CanvasSorting.h"
#include "gameflow/canvas/Widgets.h"
#include "gameflow/hud/overlays/ColorSelectionPanel.h"
#include "gameflow/hud/overlays/GamePlaySkip.h"
#include "gameflow/hud/overlays/PowerUpShadow.h"
#include "gameflow/hud/overlays/PowerUpStatement.h"
#include "gameflow/hud/overlays/SkipEndLevelAnimation.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/Text.h"

namespace yumbo {

using namespace look;

void LayOut(ColorSelectionPanel& panel) {
    // Every colour but the one that the item has.
    std::vector<Element> colors;
    // Each pass adds one image and one button, so both vectors share the index i. The tap captures
    // i by value, and it becomes the index that OnColorSelected reports.
    for (int i = 0; i < COLOR_COUNT - 1; ++i) {
        colors.push_back(Stack(Picture().Size(130).On(Middle, {0, 9}).Into(panel._colorImages))
                             .Named(fmt::format("Color{}", i + 1))
                             .Background("ui/tile_cream")
                             .Size(156, 170)
                             .OnTap(Bind(panel, [&panel, i] { panel.OnColorSelected(i); }))
                             .Into(panel._colorButton));
    }
    // Silent, because OnCancelSelection plays the closing sound itself.
    const Element cancel = CloseButton(Bind(panel, &ColorSelectionPanel::OnCancelSelection)).Named("Cancel").Silent();
    const Element band = Bar(Special, colors, cancel).Gap(18).Pad({kGap, 30, kGap, 48}).Cover({0, 0, 0, -40});
    BuildOn(panel.GetNode(), Stack(band).Height(236).FillWidth().At(Bottom));

    // The band is 236 high and stands at the bottom edge, so a shift of 280 takes it fully out of
    // view.
    constexpr Vec2 kOutOfSight{0, -280};
    panel._animation = panel.GetNode()
                           .Add<Animation>()
                           .AddClip(Clip(ColorSelectionPanel::kInClip).SlideIn("", kOutOfSight))
                           .AddClip(Clip(ColorSelectionPanel::kOutClip).SlideOut("", kOutOfSight));
}

void LayOut(PowerUpStatement& banner) {
    const Element icon = Stack(Rays(260), Picture().Size(170).Into(banner._powerUpImage)).Size(200, 180);
    const Element words =
        Column(Heading().Align(Start).Into(banner._powerUpTitleText),
               Paragraph().FontSize(42).Height(104).Align(Start).Into(banner._powerUpDescriptionText));
    // The banner lies over other parts of the screen and lets taps through to them.
    BuildOn(banner.GetNode(), Card(Row(icon, words.Gap(0).Grow())).Width(1020).IgnoresTaps().At(Top, {0, -30}));

    constexpr Vec2 kOutOfSight{0, 320};
    // The out clip also switches the node off at 0.25, so Hide needs no delayed task for it.
    banner._animation = banner.GetNode()
                            .Add<Animation>()
                            .AddClip(Clip(PowerUpStatement::STATEMENT_IN_ANIMATION_KEY).SlideIn("", kOutOfSight))
                            .AddClip(Clip(PowerUpStatement::STATEMENT_OUT_ANIMATION_KEY)
                                         .SlideOut("", kOutOfSight)
                                         .Show("", {{0, true}, {0.25f, false}}));
}

void LayOut(GamePlaySkip& skip) {
    // Starts hidden until ShowSkipButton reveals it. The canvas layer sorts above the input lock,
    // so the button can be tapped while that lock is up.
    const Element button = SmallButton(Warm, "Skip", Bind(skip, &GamePlaySkip::Skip)).MinSize(300, 0).With<Appear>();
    BuildOn(skip.GetNode(), Stack(button.At(Bottom, {0, 200}).Hidden().Into(skip.skipButton))
                                .Cover()
                                .With<ui::NameScope>(kHudScope)
                                .With<ui::CanvasLayer>(kAboveInputLockSorting));
}

void LayOut(SkipEndLevelAnimation& panel) {
    // The button is the covering stack around this hint, not the hint alone. Its click handler is
    // attached later, in Initialize.
    const Element hint = Outlined("TapToSkip").MaxWidth(900).At(Bottom, {0, 280}).With<Breathe>();
    BuildOn(panel.GetNode(),
            Stack(Stack(hint).Named("SkipCelebration").Cover().With<ui::Button>().Into(panel.skipButton))
                .Cover()
                .With<ui::NameScope>(kHudScope));
}

void LayOut(PowerUpShadow& shadow) {
    // One picture fills both Refs, so switching the button's node on or off does the same to the
    // icon. It is silent because OnButtonClick plays the sound.
    Build(shadow.GetNode(), Picture()
                                .Named("PowerUpShadow")
                                .Size(156)
                                .On(Middle)
                                .OnTap(Bind(shadow, &PowerUpShadow::OnButtonClick))
                                .Silent()
                                .Hidden()
                                .Into(shadow._powerUpImage)
                                .Into(shadow._powerUpButton));
    // Update watches the back key even while the picture is hidden, and before the first
    // ShowPowerUpShadow there is no callback to run.
    shadow._powerUpButton->SetInteractable(false);
}

}  // namespace yumbo
