/*
 * Registers the ice item with its pool, break effect and kind, and declares its layer, card and
 * goal picture.
 */
#include "board/api/EItemType.h"
#include "items/RegisterItems.h"
#include "items/common/ItemKit.h"
#include "items/ice/Ice.h"

namespace yumbo {

void RegisterIce() {
    RegisterItemPool<Ice>("Ice", kItemPoolSize, "items/ice");
    RegisterBreakEffect(Ice::PARTICLE_ICE_NAME, {.pieces = {"items/ice_shard"}, .count = 10});
    // A block reused from the pool gets its first sprite back here, as the order holds nothing it
    // needs.
    RegisterItemKind<Ice>(EItemType::Ice, "Ice", [](Ice& ice, const ItemOrder&) { ice.ResetData(); });
}

void DeclareIce(ItemKindList& kinds) {
    using enum EItemLayer;
    using enum ECard;
    // clang-format off
    kinds.insert(kinds.end(), {
        {.type = EItemType::Ice, .word = "Ice", .layer = Fill, .card = Introduced, .goal = GoalEntry(kOtherItemSprites, 9)},
    });
    // clang-format on
}

}  // namespace yumbo
