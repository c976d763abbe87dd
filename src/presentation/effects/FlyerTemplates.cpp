/*
 * Builds the templates for what flies or falls across the board and registers a pool for each. A
 * builder puts the flyer's component on the root, adds renderers and clips, and where needed
 * stores child renderers or motion curves in the component's fields. Root sprites are left empty
 * here, so those renderers have no picture until one is set.
 */
#include "engine/anim/Animation.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "framework/pools/PoolRegistry.h"
#include "presentation/effects/EffectKit.h"
#include "presentation/effects/EffectTemplates.h"
#include "presentation/flyers/BowlingRod.h"
#include "presentation/flyers/CubicBezierItem.h"
#include "presentation/flyers/ObjectiveCopy.h"
#include "presentation/flyers/QuadraticBezierItem.h"
#include "presentation/flyers/ScoreBlast.h"

namespace yumbo {
namespace {

using namespace effect;

void BuildObjectiveCopy(Node& root) {
    root.Add<ObjectiveCopy>();
    root.Add<SpriteRenderer>(Sprite(), ObjectiveCopy::kSortingOrder);
    constexpr int behind = ObjectiveCopy::kSortingOrder - 1;
    // Both glows lie one order behind the copy and start switched off, so neither shows until it
    // is activated.
    AddPicture(root, "CubeGlow", {.sprite = "effects/halo", .order = behind}).SetActive(false);
    AddPicture(root, "BoostGlow", {.sprite = "effects/rays", .order = behind, .width = 1.5f, .color = kGold})
        .SetActive(false);

    // The first clip ends at scale 0.6 and the second starts there, so one can follow the other
    // without a jump. Change both values together. The move squashes the copy flat, then narrow,
    // and ends at full size.
    root.Add<Animation>()
        .AddClip(Clip(ObjectiveCopy::kBubbleCreatedAnimation).Scale("", {{0, 0}, {0.2f, 0.6f, Ease::OutBack}}))
        .AddClip(Clip(ObjectiveCopy::kBubbleMoveAnimation)
                     .Stretch("", {{0, {0.6f, 0.6f}}, {0.15f, {0.9f, 0.7f}}, {0.3f, {0.8f, 1}}, {0.45f, {1, 1}}}));
}

void BuildQuadraticItem(Node& root) {
    root.Add<SpriteRenderer>(Sprite(), kOverDisplayOrder);
    // Sets a flying cube apart from those on the board. It also lies under a carried item, which keeps its own order.
    AddPicture(root, "Glow",
               {.sprite = "fx/glow", .order = kFlashOrder, .width = 1.2f, .color = kCream.WithAlpha(0.8f)});
    // The shadow has its own renderer, one order below the root's, and its sprite is empty too. It
    // needs the same picture as the flyer to look like its shadow.
    Node& shadow = root.AddChild("Shadow");
    shadow.SetLocalPosition({0.06f, -0.11f});
    auto& flyer = root.Add<QuadraticBezierItem>();
    flyer._shadow = &shadow.Add<SpriteRenderer>(Sprite(), kOverDisplayOrder - 1);
    flyer._shadow->SetColor(Color::Hex(0x140a3c).WithAlpha(0.5f));
    // Each of the five curves is keyed over the whole span from 0 to 1, and no key lies below 0.6.
    flyer._speedCurve = {
        {{0, 1.1f}, {0.3f, 1.2f}, {1, 2.3f}},  // Slow through the dip, and then swooping home.
        {{0, 1.2f}, {0.5f, 0.7f}, {1, 1.3f}}, {{0, 1}, {0.5f, 0.6f}, {1, 1.4f}},
        {{0, 1.4f}, {0.4f, 0.8f}, {1, 1.1f}}, {{0, 0.9f}, {0.6f, 0.7f}, {1, 1.5f}},
    };
}

void BuildCubicItem(Node& root) {
    root.Add<SpriteRenderer>(Sprite(), kOverDisplayOrder);
    root.Add<CubicBezierItem>();
    // Overshoots to 1.4 halfway through and settles at the normal size after 0.8 seconds.
    root.Add<Animation>().AddClip(
        Clip(CubicBezierItem::kGrowUpAnimation).Scale("", {{0, 0.4f}, {0.4f, 1.4f}, {0.8f, 1}}));
}

void BuildScoreBlast(Node& root) {
    // The number sits on a child, so the clip can scale and fade it while the root's own transform
    // stays free for placing the blast.
    Node& number = root.AddChild("Number");
    TextRenderer& text = number.Add<TextRenderer>(
        TextStyle{.size = 78, .wrap = false, .outline = 0.12f, .drop = 0.03f, .outlineColor = Color::White()});
    text.SetSortingOrder(kScoreOrder);
    root.Add<ScoreBlast>()._text = &text;
    // Autoplay is called directly and not through PlayOnce, so this clip carries no event that
    // switches the root off. The number has faded out by 0.9 seconds.
    root.Add<Animation>().Autoplay(Clip("Rise").PopIn(number, 0, 0.22f).Fade(number, {{0.65f, 1}, {0.9f, 0}}));
}

void BuildBowlingRod(Node& root) {
    root.Add<SpriteRenderer>(Sprite(), kActorOrder);
    BowlingRod& rod = root.Add<BowlingRod>();
    rod._rotationCurve = {
        {{0, 0}, {0.25f, 0.4f}, {0.6f, -0.7f}, {2.6f, -3.5f}},
        {{0, 0}, {0.2f, 0.55f}, {0.7f, -0.7f}, {2.6f, -2.5f}},
        {{0, 0}, {0.2f, 0.1f}, {0.45f, -0.6f}, {2.6f, -3}},
    };
    rod._positionCurve = {{0, 0}, {0.1f, 0.1f}, {0.4f, -1.2f}, {1, -9}, {1.3f, -14}};
    // Lies just after the last position key at 1.3 and well before the last rotation keys at 2.6.
    // A longer fall needs this value and the position curve extended together.
    rod._destroyTime = 1.4f;
}

}  // namespace

void RegisterFlyers() {
    RegisterPool({PARTICLE_BUNDLE_NAME, ObjectiveCopy::kPoolName, 24}, BuildObjectiveCopy);
    RegisterPool({PARTICLE_BUNDLE_NAME, QuadraticBezierItem::kPoolName, 24}, BuildQuadraticItem);
    RegisterPool({PARTICLE_BUNDLE_NAME, CubicBezierItem::kPoolName, 24}, BuildCubicItem);
    RegisterPool({PARTICLE_BUNDLE_NAME, ScoreBlast::kPoolName, 8}, BuildScoreBlast);
    RegisterPool({PARTICLE_BUNDLE_NAME, BowlingRod::kPoolName, 4}, BuildBowlingRod);
}

}  // namespace yumbo
