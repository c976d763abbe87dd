/*
 * Draws items from a group with equal chance, once or until a Bead comes.
 */
#include "board/data/RandomGroupData.h"

#include "board/api/EItemType.h"
#include "engine/core/Random.h"

namespace yumbo {

ItemData RandomGroupData::GetRandomItem() const { return randomItems.at(Random::Index(randomItems.size())); }

ItemData RandomGroupData::GetRandomBeadItem() const {
    // Ends the drawing for a group without Beads.
    constexpr int kMaxDraws = 58;
    ItemData item;
    for (int draws = 0; draws < kMaxDraws && item.ItemType() != EItemType::Bead; ++draws) item = GetRandomItem();
    return item;
}

}  // namespace yumbo
