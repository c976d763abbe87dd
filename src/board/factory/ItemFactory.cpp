/*
 * Makes board items through a shared table of makers, one slot for each kind. A request becomes an
 * ItemOrder whose kind picks the maker, and the maker can use that order to take a pooled item and
 * to report counts and goals to the generator. The kind's layer then decides whether a cell gets
 * the item inside or as its fill. A maker has to be registered before the first order for its
 * kind.
 */
#include "board/factory/ItemFactory.h"

#include <stdexcept>

#include "board/api/EItemType.h"
#include "board/api/IGridManager.h"
#include "board/api/ILevelManager.h"
#include "board/boosts/Bomb.h"
#include "board/boosts/Cube.h"
#include "board/boosts/Rocket.h"
#include "board/generation/Generator.h"
#include "board/item/IceField.h"
#include "engine/core/Local.h"
#include "framework/pools/IObjectsPool.h"

namespace yumbo {
namespace {

struct ItemMakers {
    std::array<ItemMaker, ItemData::ITEM_TYPE_FILTER + 1> byType;  // Every number that a packed item can hold.
};

ItemMaker& MakerOf(EItemType type) { return Local<ItemMakers>().byType.at(static_cast<size_t>(type)); }

Item& Make(const ItemOrder& order) {
    const ItemMaker& maker = MakerOf(order.type);
    // An empty std::function would throw too, but without naming the kind.
    if (!maker) throw std::logic_error(fmt::format("No maker is registered for {}", ItemTypeName(order.type)));
    return maker(order);
}

}  // namespace

void RegisterItemKind(EItemType type, ItemMaker maker) { MakerOf(type) = std::move(maker); }

bool IsItemKindRegistered(EItemType type) { return MakerOf(type) != nullptr; }

Item& ItemOrder::TakeItem(std::string_view pool) { return *Ref(Pools().GetObject<Item>(pool)); }

void ItemOrder::CountOnBoard() const { generator.CountItem(type); }

void ItemOrder::ConsumeGoalLimit(int goalSubType) const { generator.ConsumeGoalLimit(type, goalSubType); }

void ItemOrder::ConsumeCakePocket() const { generator.ConsumeCakePocket(); }

// Steps back from this piece's cell to the cell of piece 1 and reads its fill item. Piece 1 must
// already be attached there, and the order must carry a cell, as GenerateFillItem's orders do.
Item* ItemOrder::FirstPieceItem() const {
    if (metaData < 2 || metaData > 4) return nullptr;
    return BoardServices::Grid().GetCell(cell->Index() - OffsetOfPiece(metaData)).FillItem();
}

Item& ItemFactory::Generate(ItemData item) {
    return Make({_generator, item.ItemType(), item.ItemSubType(), item.ItemMetaData()});
}

Item* ItemFactory::GenerateInsideItem(ItemData item) {
    // The layer is checked before anything is made, so a refused kind takes nothing from a pool.
    return LayerOf(item.ItemType()) == EItemLayer::Inside ? &Generate(item) : nullptr;
}

Item* ItemFactory::GenerateInsideItem(EItemType itemType, int itemSubType, int itemMetaData) {
    return GenerateInsideItem({itemType, itemSubType, itemMetaData});
}

void ItemFactory::GenerateFillItem(ICellController& cell, EItemType itemType, int itemSubType, int itemMetaData,
                                   int groupIndex) {
    Item* item = nullptr;
    // Ice goes through GenerateIce instead of a plain order, because its cell has to join the
    // IceField and its goal has to grow by one.
    if (itemType == EItemType::Ice) {
        Local<IceField>().AddToIceGroup(cell);
        item = &GenerateIce(true);
    } else if (LayerOf(itemType) == EItemLayer::Fill) {
        item = &Make({_generator, itemType, itemSubType, itemMetaData, &cell, groupIndex});
    }
    cell.AttachFillItem(item);
}

void ItemFactory::GenerateItem(ICellController& cell, ItemData item, int groupIndex) {
    // Null means that the kind belongs to another layer. The spawn group matters only on the fill
    // path.
    if (Item* inside = GenerateInsideItem(item)) {
        cell.AttachInsideItem(inside, true);
    } else {
        GenerateFillItem(cell, item.ItemType(), item.ItemSubType(), item.ItemMetaData(), groupIndex);
    }
}

Rocket& ItemFactory::GenerateRocket(ETypeRoket rocketType) {
    // The unchecked cast relies on the maker registered for Rocket returning a Rocket.
    return static_cast<Rocket&>(Generate({EItemType::Rocket, static_cast<int>(rocketType)}));
}

Bomb& ItemFactory::GenerateBomb() { return static_cast<Bomb&>(Generate(EItemType::Bomb)); }

Cube& ItemFactory::GenerateCube(EColor cubeColor) { return static_cast<Cube&>(Generate({EItemType::Cube, cubeColor})); }

Item& ItemFactory::GenerateBubble() { return Generate(EItemType::Bubble); }

Item& ItemFactory::GeneratePrison() { return Generate(EItemType::Prison); }

Item& ItemFactory::GenerateIce(bool addObjective) {
    Item& ice = Generate(EItemType::Ice);
    if (addObjective) BoardServices::Level().IncreaseObjectiveCount(ice, 1);
    return ice;
}

}  // namespace yumbo
