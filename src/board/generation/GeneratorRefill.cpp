// What drops into the board: fall-arrow queues first, then the spawn groups, held back by the goals.
#include <algorithm>

#include "board/api/EItemType.h"
#include "board/api/ILevelManager.h"
#include "board/factory/ItemFactory.h"
#include "board/generation/ChanceManager.h"
#include "board/generation/Generator.h"
#include "board/item/Item.h"
#include "framework/locator/CServiceLocator.h"

namespace yumbo {
namespace {

// Bounds the redraws, since a rejected candidate leads to another try.
constexpr int kMaxCandidates = 50;
constexpr size_t kPreDrawnDepth = 10;
constexpr size_t kPreDrawnThreshold = 5;

// The factory makes a cube of a random colour from the empty item.
constexpr ItemData kAnyCube{};

}  // namespace

// Works down a list of sources until one yields an inside item: the column's queue, the suitable
// groups, the first group, then a plain cube. A draw that belongs to another layer gives null and
// falls through to the next source. The last line can dereference at once because the empty item
// is made as a cube.
Item& Generator::GenerateRandomItem(int columnIndex, int rowIndex) {
    if (Item* queued = GetFallArrowItems(columnIndex)) return *queued;

    if (const auto drawn = DrawFromSuitableGroups(columnIndex, rowIndex))
        if (Item* item = _items->GenerateInsideItem(*drawn)) return *item;

    if (Item* item = _items->GenerateInsideItem(DrawLastResort())) return *item;
    return *_items->GenerateInsideItem(kAnyCube);
}

// Takes from the queue in the current level's data, so each item taken is gone for later calls.
Item* Generator::GetFallArrowItems(int columnIndex) {
    LevelData* level = Service<ILevelManager>().CurrentLevelData();
    if (!level) return nullptr;
    const auto arrow = std::ranges::find(level->fallArrowDatas, columnIndex, &FallArrowData::columnIndex);
    if (arrow == level->fallArrowDatas.end() || arrow->exteraItemDatas.empty()) return nullptr;

    const ExteraItemData head = arrow->exteraItemDatas.front();
    ItemData item = kAnyCube;
    switch (head.cellData.CellType()) {
        // An Ignore head is not removed, so it keeps blocking the queue and the column goes on to
        // draw from the groups.
        case ECellType::Ignore: return nullptr;
        case ECellType::Dynamic: item = level->randomGroups.at(head.cellData.CellTypeData()).GetRandomItem(); break;
        case ECellType::Static: item = head.item; break;
        default: break;
    }
    arrow->exteraItemDatas.erase(arrow->exteraItemDatas.begin());
    return _items->GenerateInsideItem(item);
}

// Picks a group by chance, then an item in it, and accepts the item if its goal may still grow.
// Nothing is returned when no group is hit, a group has no item to offer, the item is None, or the
// tries run out; callers then use DrawLastResort.
std::optional<ItemData> Generator::DrawFromSuitableGroups(int columnIndex, int rowIndex) {
    _randomGroupList.clear();
    float totalChance = _groups.FindSuitableGroup(_randomGroupList, columnIndex, rowIndex);

    for (int tries = 0; tries < kMaxCandidates; ++tries) {
        const int groupIndex = ChanceHandler().FindRandomGroupIndexByChance(_randomGroupList, totalChance);
        if (groupIndex >= std::ssize(_randomGroupList)) break;
        RandomGroup& group = *_randomGroupList[groupIndex];
        const int itemIndex = group.GetRandomItemIndex();
        if (itemIndex < 0) break;
        const ItemData candidate = group.GetItemByIndex(itemIndex);
        if (candidate.ItemType() == EItemType::None) break;

        // A doll may enter only where the row is a multiple of the column's highest usable row. If
        // that is 9, row 9 leaves 0 and passes, while row 7 leaves 7 and is refused.
        const bool isDollBelowTop = candidate.ItemType() == EItemType::Doll && rowIndex % _firstRow[columnIndex] != 0;
        if (!isDollBelowTop) {
            const int goal = Service<ILevelManager>().GetObjectiveIndex(candidate.ItemType(), candidate.ItemSubType());
            if (!_limits.IsReached(goal)) {
                // Only an accepted item counts towards what the group has generated.
                group.IncreaseGenerateItemCount();
                return candidate;
            }
            // The goal is used up, so the group loses this item. While the group stays enabled the
            // list and total chance still hold, and the draw is simply repeated.
            group.RemoveRandomItem(itemIndex);
            if (group.IsEnable()) continue;
        }

        // The group is set aside. The new scan may list it again, but behind the others, which it lists twice.
        _randomGroupList.erase(_randomGroupList.begin() + groupIndex);
        totalChance = _groups.FindSuitableGroup(_randomGroupList, columnIndex, rowIndex);
    }
    return std::nullopt;
}

// Limits, conditions and the rule for dolls do not apply: the cell has to be filled.
ItemData Generator::DrawLastResort() const {
    const RandomGroup& group = _groups.FirstGroup();
    // A disabled first group gives a cube. If the group is enabled but has no index to offer,
    // GetRandomItem supplies the item instead.
    if (!group.IsEnable()) return kAnyCube;
    const int index = group.GetRandomItemIndex();
    return index >= 0 ? group.GetItemByIndex(index) : group.GetRandomItem();
}

int Generator::MoveLeftCount() const { return Service<ILevelManager>().RemainMove(); }

// A cake needs an empty pocket in its column, room to be seen falling into it, and no other cake on the way.
bool Generator::CanGenerateCake(int columnIndex, int rowIndex) const {
    std::optional<int> lowestPocketRow;
    // The scan runs down to the lowest row, so the last pocket noted is the lowest one. A cake
    // anywhere in the column, loose or in a pocket, ends it with a refusal.
    for (int row = LAST_PLAY; row >= FIRST_PLAY; --row) {
        const ICellController& cell = (*_grid)(columnIndex, row);
        if (cell.HaveCake()) return false;
        if (!cell.HaveCakePocket()) continue;
        if (dynamic_cast<ICakePocket&>(*cell.InsideItem()).HasCake()) return false;
        lowestPocketRow = row;
    }
    // With the lowest pocket in row 2, a cake may not start in row 3, directly above it, but may
    // in row 9. Without a pocket the answer is no.
    return lowestPocketRow && rowIndex - *lowestPocketRow != 1;
}

// Allows one pocket per column, whatever the row, and then only while the level's pocket limit has
// some left.
bool Generator::CanGenerateCakePocket(int columnIndex, int) const {
    for (int row = FIRST_PLAY; row <= LAST_PLAY; ++row)
        if ((*_grid)(columnIndex, row).HaveCakePocket()) return false;
    return _limits.AllowsCakePocket();
}

// Covers the whole grid, not just the play cells, so GetItemData finds a store for each index.
void Generator::PreGenerateItemData() {
    for (int column = 0; column < GRID_SIZE; ++column)
        for (int row = 0; row < GRID_SIZE; ++row) GenerateItemData(column, row);
}

// Tops the store up to ten. Goal limits are tested at the time of this draw, and drawing uses none
// of them up; that waits until a maker reports the item.
void Generator::GenerateItemData(int columnIndex, int rowIndex) {
    std::vector<ItemData>& store = _itemsData[{columnIndex, rowIndex}];
    while (store.size() < kPreDrawnDepth) {
        const auto drawn = DrawFromSuitableGroups(columnIndex, rowIndex);
        store.push_back(drawn ? *drawn : DrawLastResort());
    }
}

ItemData Generator::GetItemData(int columnIndex, int rowIndex) {
    std::vector<ItemData>& store = _itemsData[{columnIndex, rowIndex}];
    // Tops up before taking, so back() never meets an empty store. With six left, one is taken and
    // five stay; the next call fills up to ten and takes the newest.
    if (store.size() <= kPreDrawnThreshold) GenerateItemData(columnIndex, rowIndex);
    const ItemData item = store.back();
    store.pop_back();
    return item;
}

}  // namespace yumbo
