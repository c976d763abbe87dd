/*
 * Assembles an item's nodes and components and gives it its animation clips. BuildItem comes
 * first: it sets the renderer and animation pointers through which AddSprite and AddBeadClips
 * reach the item. The clips find their target by the name of the body node, so the root's own
 * position stays free for the code that moves the item between cells.
 */
#include "board/item/ItemTemplate.h"

#include "board/cubes/Bead.h"
#include "engine/anim/Animation.h"
#include "engine/gfx/SortingGroup.h"
#include "engine/gfx/SpriteRenderer.h"
#include "framework/pools/PoolRegistry.h"

namespace yumbo {
namespace {

constexpr const char* kItemBundle = "items";
constexpr float kHalfCell = 0.3f;

Clip Named(std::string_view name) { return Clip(std::string(name)); }

// Squashes against the item below, and springs back with a small hop.
Clip Landing(std::string_view name, float squash, float hop) {
    // With a squash of 0.10 the body is 1.05 wide and 0.9 high at 0.05 seconds, and sinks by 0.03.
    // A sprite reaching 0.3 below its origin then reaches 0.27 + 0.03 = 0.3, so its foot stays
    // put.
    return Named(name)
        .Stretch(ITEM_BODY, {{0, {1, 1}},
                             {0.05f, {1 + squash / 2, 1 - squash}},
                             {0.14f, {1 - squash / 4, 1 + squash / 3}},
                             {0.26f, {1, 1}}})
        .Move(ITEM_BODY, {{0, {0, 0}}, {0.05f, {0, -squash * kHalfCell}}, {0.14f, {0, hop}}, {0.26f, {0, 0}}});
}

void AddSharedClips(Animation& animation) {
    // The way in ends at this scale and the way out begins with it, so the body does not jump
    // between the two clips.
    constexpr Vec2 kSqueezed{0.75f, 1.1f};
    animation.AddClip(Landing(Item::ELASTIC_ANIMATION_NAMES[0], 0.10f, 0.030f))
        .AddClip(Landing(Item::ELASTIC_ANIMATION_NAMES[1], 0.13f, 0.040f))
        .AddClip(Landing(Item::ELASTIC_ANIMATION_NAMES[2], 0.16f, 0.025f))
        .AddClip(Named(Item::INVALID_ANIMATION_NAME).Shake(ITEM_BODY))
        .AddClip(Named(Item::PORTAL_IN_ANIMATION).Stretch(ITEM_BODY, {{0, {1, 1}}, {0.12f, kSqueezed}}))
        .AddClip(Named(Item::PORTAL_OUT_ANIMATION).Stretch(ITEM_BODY, {{0, kSqueezed}, {0.15f, {1, 1}}}));
}

}  // namespace

void BuildItem(Item& item, std::string_view sprite) {
    Node& root = item.GetNode();
    item._sortingGroup = &root.Add<SortingGroup>();
    item._spriteRenderer = &root.AddChild(ITEM_BODY).Add<SpriteRenderer>(Sprite(sprite));
    item._animation = &root.Add<Animation>();
    AddSharedClips(*item._animation);
}

// The position is relative to the body, so the sprite squashes and shakes along with it.
SpriteRenderer& AddSprite(Item& item, std::string name, std::string_view sprite, Vec2 position, int order) {
    Node& node = item.GetSpriteRenderer().GetNode().AddChild(std::move(name));
    node.SetLocalPosition(position);
    return node.Add<SpriteRenderer>(Sprite(sprite), order);
}

void AddBeadClips(Item& item) {
    item.GetAnimation()
        .AddClip(
            Named(Bead::SHAKE_ANIMATION_NAME).Rotate(ITEM_BODY, {{0, 0}, {0.03f, 8}, {0.09f, -8}, {0.12f, 0}}).Loop())
        .AddClip(Named(Bead::ITEM_GETING_SMALL).PopOut(ITEM_BODY))
        .AddClip(Named(Bead::HINT_ANIMATION_NAME)
                     .Pulse(ITEM_BODY, 0, 0.4f, 0.84f)
                     .Pulse(ITEM_BODY, 0.4f, 0.4f, 0.84f)
                     .Lasts(1.3f)
                     .Loop());
}

void RegisterItemPool(std::string_view pool, int count, Template build) {
    RegisterPool({.bundle = kItemBundle, .name = std::string(pool), .count = count}, std::move(build));
}

}  // namespace yumbo
