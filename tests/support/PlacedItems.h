// The items and overlays that a level puts on its board before the first move, for the checks that go over the whole
// campaign: what its kinds need, which levels show a kind first, and which levels the soak plays for each kind.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "board/data/LevelData.h"

namespace yumbo {

inline std::vector<ItemData> PlacedItems(const LevelData& level) {
    std::vector<ItemData> items = level.items;
    // A coloured box is written as a box with a colour.
    for (ItemData& item : items) {
        if (item.ItemType() == EItemType::PepsiBox && item.ItemSubType() != 0)
            item = {EItemType::ColorPepsiBox, item.ItemSubType()};
    }
    for (const ExteraItemData& overlay : level.transparentItems) items.push_back(overlay.item);
    for (CellData cell : level.cellArray) {
        if (cell.CellType() == ECellType::Dynamic)
            items.push_back(level.randomGroups[cell.CellTypeData()].randomItems[0]);
    }
    return items;
}

}  // namespace yumbo
