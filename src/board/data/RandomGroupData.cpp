#include "board/data/RandomGroupData.h"

#include "engine/core/Random.h"

namespace yumbo {

ItemData RandomGroupData::GetRandomItem() const { return randomItems.at(Random::Index(randomItems.size())); }

ItemData RandomGroupData::GetRandomBeadItem() const {
    constexpr int MAX_DRAWS = 58;
    ItemData item;
    for (int draws = 0; draws < MAX_DRAWS && item.ItemType() != EItemType::Bead; ++draws) item = GetRandomItem();
    return item;
}

}  // namespace yumbo
