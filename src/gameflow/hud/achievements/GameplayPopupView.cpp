/*
 * Builds a popup once and replays it on every Setup. Since the same view is used again, Setup has
 * to undo all that the previous run left behind before it starts the tween.
 */
#include "gameflow/hud/achievements/GameplayPopupView.h"

#include "engine/anim/Tween.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "presentation/effects/EffectKit.h"

namespace yumbo {

void GameplayPopupView::Build(Node& node) {
    auto& view = node.Add<GameplayPopupView>();
    view._spriteRenderer = node.AddChild("Picture").Add<SpriteRenderer>(Sprite(), effect::kScoreOrder + 1);
    view._spriteRenderer->GetNode().SetLocalPosition({-0.2f, 0});

    Node& count = node.AddChild("Count");
    count.SetLocalPosition({0.28f, -0.06f});
    view._countText = count.Add<TextRenderer>(TextStyle{.size = 70, .wrap = false, .outline = 0.1f, .drop = 0.06f});
    // One above the picture, so the number stays readable where the two overlap.
    view._countText->SetSortingOrder(effect::kScoreOrder + 2);
}

void GameplayPopupView::Setup(const Sprite& sprite, const std::string& count, float scale) {
    _spriteRenderer->SetSprite(sprite);
    _spriteRenderer->GetNode().SetLocalScale(scale);
    _countText->SetText("+" + count);

    Node& node = GetNode();
    // The last run ended switched off and fully faded.
    node.SetActive(true);
    node.SetOpacity(1);
    node.SetLocalScale(0);
    // Rises for 0.7 s while growing to full size in the first 0.2 s, then fades for 0.2 s: 0.9 s
    // in all before it switches off.
    Tween::Sequence()
        .Append(Tween::MoveY(node, node.Position().y + _offsetY, 0.7f))
        .Join(Tween::Scale(node, 1, 0.2f))
        .Append(Tween::Fade(node, 0, 0.2f))
        .OnComplete(Bind(this, [this] { GetNode().SetActive(false); }));
}

}  // namespace yumbo
