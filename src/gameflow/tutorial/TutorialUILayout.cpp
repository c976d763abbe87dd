/*
 * Builds the tutorial overlay's nodes in code: the dimming sprite, a tap-catching shield, and a
 * front layer with the message and two arrows. LayOut is the entry point, and the helpers above it
 * each describe one piece. As the tree is built, Into stores the pieces in the fields of
 * TutorialUI and MessagePanel, so LayOut has to run before any method that follows those
 * references.
 */
#include "engine/anim/Animation.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "gameflow/tutorial/MessagePanel.h"
#include "gameflow/tutorial/TutorialUI.h"
#include "look/Kit.h"
#include "look/Motions.h"
#include "look/Text.h"

namespace yumbo {
namespace {

using namespace look;

constexpr float kArrowSize = 170;
constexpr float kTextSize = 50;
// The message's text gives up little of its size to fit its lines: a phrase longer than a line breaks instead.
constexpr float kLeastTextShare = 0.85f;

class Shield final : public Component, public ui::PointerHandler {
public:
    explicit Shield(TutorialUI* overlay) : _overlay(overlay) {}
    void OnPointerClick(const ui::PointerEvent& event) override { _overlay->OnShieldClick(event); }

private:
    Ref<TutorialUI> _overlay;
};

// The clip is captured by value, since the step runs after this function has returned.
Element::Step Playing(Clip clip) {
    return [clip](Node& node) { node.Add<Animation>().Autoplay(clip); };
}

Element Arrow() {
    // The first and last keys are equal, so the loop repeats without a jump.
    const Clip nudge = Clip("Nudge").Move("", {{0, {0, 0}}, {0.4f, {-44, 0}}, {0.8f, {0, 0}}}).Loop();
    // The node's origin is the arrow's tip: a picture 170 wide, centred at -85, spans -170 to 0.
    // Whoever places the arrow can therefore set position, rotation and scale about the tip.
    // Changing the size without the offset would shift every pointed spot.
    return Stack(Picture("ui/pointer").Size(kArrowSize).Rotated(90).On(Middle, {-kArrowSize / 2, 0}).Do(Playing(nudge)))
        .Named("Arrow")
        .Size(1)
        .On(Middle)
        .Unmirrored()
        .IgnoresTaps();
}

void KeepingItsSize(Node& node) {
    Text& text = node.Require<Text>();
    TextStyle style = text.Style();
    // With a size of 50 and a share of 0.85, the text shrinks no lower than 42.5.
    style.minSize = kTextSize * kLeastTextShare;
    text.SetStyle(style);
}

void LayOutMessage(Node& node) {
    auto& message = node.Add<MessagePanel>();
    const Clip sway = Clip("Sway").Rotate("", {{0, -3}, {0.9f, 3}, {1.8f, -3}}).Loop();
    const Element words =
        Column(Paragraph().FontSize(kTextSize).Do(KeepingItsSize).Into(message._context),
               SmallButton(Primary, "Continue", Bind(message, &MessagePanel::OnClick)).Into(message._continueButton));
    Build(
        node,
        Row(Picture("tutorial/mascot")
                .Size(MessagePanel::kMascotSize.x, MessagePanel::kMascotSize.y)
                .Do(Playing(sway))
                .Into(message._mascot),
            Bubble(Left, words.Gap(kSmallGap).MinSize(0, 130)).Width(MessagePanel::kBubbleWidth).Into(message._bubble))
            .Unmirrored()
            .Width(MessagePanel::kWidth)
            .With<Appear>());
}

SpriteRenderer& MakeDimming() {
    Node& node = Node::Create("TutorialDimming");
    auto& dimming = node.Add<SpriteRenderer>(Sprite("tutorial/dimming"), TutorialUI::kDimmingOrder);
    dimming.SetSize(Vec2{100, 100});
    // Sprite masks cut holes in the dimming, which is how highlighted cells stay bright.
    dimming.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    node.Add<Animation>().Autoplay(Clip("FadeIn").FadeIn(""));
    return dimming;
}

}  // namespace

void LayOut(TutorialUI& overlay) {
    overlay.GetNode().Add<ui::CanvasLayer>();
    overlay._blackPanel = MakeDimming();
    // The two anchors keep a message clear of a board of full height.
    Screen(overlay, Stack().Named("Shield").Cover().With<Shield>(&overlay).Into(overlay._shield),
           Stack(Space(1).On({0.5f, 0.85f}).Into(overlay._upSideRect),
                 Space(1).On({0.5f, 0.105f}).Into(overlay._downSideRect),
                 Stack().Named("Message").Hug().On(Middle).Do(LayOutMessage).Into(overlay._tutorialMessage),
                 Arrow().Into(overlay._horizontalArrow), Arrow().Into(overlay._verticalArrow))
               .Named("Front")
               .Cover()
               .With<ui::CanvasLayer>()
               .Into(overlay._front));
}

}  // namespace yumbo
