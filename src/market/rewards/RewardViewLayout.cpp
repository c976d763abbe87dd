/*
 * Builds the node tree and the animations of a reward view. Make picks the class for the kind,
 * stores the style and then lays out the pictures. The layout fills the references that the claim
 * later uses, so a view must be made through Make. The clips find their targets by the names
 * "Figure" and "Floating".
 */
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "look/Kit.h"
#include "look/Text.h"
#include "market/api/RewardArt.h"
#include "market/rewards/RewardView.h"
#include "market/rewards/StarBurst.h"

namespace yumbo {
namespace {

using namespace look;

constexpr float kAmountSize = 48;

Element Pictures(const std::vector<std::string>& sprites) {
    constexpr float kSize = IRewardView::kSize;
    // The list must not be empty; Make sees to that by putting in the usual picture. With more
    // than one name, only the first and the last are drawn.
    if (sprites.size() == 1) return Picture(sprites.front()).Size(kSize);
    return Stack(Picture(sprites.front()).Size(kSize * 0.72f).At(TopLeft, {-14, 0}),
                 Picture(sprites.back()).Size(kSize * 0.78f).At(BottomRight, {16, 6}))
        .Size(kSize);
}

RewardView& AddView(Node& node, RewardType kind) {
    if (kind == RewardType::Chest) return node.Add<ChestRewardView>();
    if (kind == RewardType::Life) return node.Add<TimeRewardView>();
    return node.Add<RewardView>();
}

}  // namespace

RewardView& RewardView::Make(RewardType kind, const RewardViewTemplate& style, Node& parent) {
    const auto build = [kind, style](Node& node) {
        RewardView& view = AddView(node, kind);
        // Must come before LayOut, which reads showsAmount from the style.
        view._style = style;
        const std::string usual = kind == RewardType::Chest ? ChestSprite(style.chestColor) : RewardSprite(kind);
        view.LayOut(style.pictures.empty() ? std::vector{usual} : style.pictures);
    };
    return Node::Instantiate("RewardView", build, &parent).Require<RewardView>();
}

void RewardView::LayOut(const std::vector<std::string>& pictures) {
    // Called twice, for the resting figure and for the copy that floats up. Each call adds its own
    // text to _amountTexts, so both show the same amount.
    const auto figure = [&](const char* name) {
        const Element amount = Outlined().FontSize(kAmountSize).MaxWidth(kSize * 1.25f).On(Bottom, {0, 14});
        return Stack(Pictures(pictures), _style.showsAmount ? amount.Into(_amountTexts) : Element()).Named(name);
    };
    BuildOn(GetNode(), Stack(figure("Figure"), StarBurst(0.6f).Into(_popupParticle),
                             figure("Floating").On(Middle).Hidden().Into(_animationObject))
                           .Size(kSize)
                           .IgnoresTaps());

    _animator = GetNode().Add<Animator>();
    // Keeps the floating copy hidden while nothing is being claimed.
    _animator->AddClip(Clip("Idle").Show("Floating", {{0, false}}));
    // The copy rises by 170 and is hidden again at 0.9, which is also where the fade's 0.55 and
    // 0.35 add up to, so it is gone before it is switched off.
    _animator->AddClip(Clip("Popup")
                           .Squash("Figure")
                           .Show("Floating", {{0, true}, {0.9f, false}})
                           .Move("Floating", {{0, {0, 0}}, {0.9f, {0, 170}, Ease::OutCubic}})
                           .Scale("Floating", {{0, 1}, {0.3f, 1.4f, Ease::OutBack}})
                           .FadeOut("Floating", 0.55f, 0.35f));
    // Going back to "Idle" afterwards leaves the view ready for another claim.
    _animator->On("Popup", "Popup").After("Popup", "Idle");
}

}  // namespace yumbo
