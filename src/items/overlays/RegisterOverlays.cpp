/*
 * Registers the pools, break effects and factories of the items that lie over a cell's content,
 * and declares their layers and goal pictures. Bubbles sit on the Transparent layer and cages on
 * the Lock layer.
 */
#include "board/api/EItemType.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/overlays/Bubble.h"
#include "items/overlays/Prison.h"

namespace yumbo {

void RegisterOverlays() {
    RegisterItemPool<Bubble>("Bubble", kItemPoolSize, "items/bubble", [](Bubble& bubble) {
        // The bubble plays this clip by name in PlayChangeToNormalBubbleAnimation, so it must be
        // added to each pooled one.
        bubble.GetAnimation().AddClip(Clip(Bubble::CHANGE_TO_NORMAL_ANIMATION).Squash(BodyOf(bubble), 0, 0.45f, 0.25f));
    });
    RegisterBreakEffect(Bubble::BUBBLE_PARTICLE_NAME,
                        {.pieces = {"fx/drop", "fx/dot"}, .colors = {0xffffff, 0xb5e8fb}, .size = 0.1f, .gravity = 7});
    // Gravity has the opposite sign to that of the burst above, so these small bubbles drift the
    // other way from its drops.
    RegisterBreakEffect(Bubble::JUST_BUBBLE_PARTICLE_NAME,
                        {.pieces = {"items/bubble_blown"}, .count = 6, .size = 0.16f, .gravity = -2});
    RegisterItemKind<Bubble>(EItemType::Bubble, "Bubble",
                             [](Bubble&, const ItemOrder& order) { order.CountOnBoard(); });

    RegisterItemPool<Prison>("Prison", kItemPoolSize, "items/prison");
    RegisterBreakEffect(Prison::PARTICLE_PRISON_NAME, {.pieces = {"items/prison_bar"}, .count = 6, .size = 0.28f});
    // A cage has no state of its own to reset, so its setup is empty.
    RegisterItemKind<Prison>(EItemType::Prison, "Prison", [](Prison&, const ItemOrder&) {});
}

// The bubble's goal picture depends on the sub-type: 0 takes entry 2, and any other value takes
// entry 12.
void DeclareOverlays(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Bubble, .word = "Bubble", .layer = Transparent, .card = Introduced, .goal = GoalChosenBy(kOtherItemSprites, [](int subType) { return subType == 0 ? 2 : 12; })},
        {.type = EItemType::Prison, .word = "Prison", .layer = Lock, .card = Introduced, .goal = GoalEntry(kOtherItemSprites, 3)},
    });
    // clang-format on
}

}  // namespace yumbo
