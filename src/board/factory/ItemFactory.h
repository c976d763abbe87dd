// Turns packed item values into items that are ready for a cell. The generator owns the factory; each kind of item
// tells it how to be made with RegisterItemKind (docs/board.md walks through adding one).
#pragma once

#include <functional>
#include <string_view>

#include "board/api/ItemData.h"

namespace yumbo {

class Bomb;
class Cube;
class Generator;
class ICellController;
class Item;
class ItemFactory;
class Rocket;

// What a maker is asked for, and its tools.
struct ItemOrder {
    Generator& generator;
    EItemType type;
    int subType = 0;
    int metaData = 0;
    // For fill items only: the cell that will hold the item, and its spawn group (0 for a static cell).
    ICellController* cell = nullptr;
    int groupIndex = 0;

    EColor Color() const { return static_cast<EColor>(subType); }

    // A free item of the pool, switched on.
    template <class T>
    T& Take(std::string_view pool) const {
        return dynamic_cast<T&>(TakeItem(pool));
    }

    // Raises the board's count of this kind; the kind's own collect event lowers it.
    void CountOnBoard() const;
    // One fewer of this kind may still be made for its goal.
    void ConsumeGoalLimit(int goalSubType = 0) const;
    void ConsumeCakePocket() const;

    // For 2 x 2 items, whose pieces (the metadata) come in the order 1 top left, 3 bottom left, 2 top right, 4 bottom
    // right: the fill item made for piece 1, or null while piece 1 itself is being made.
    template <class T>
    T* FirstPiece() const {
        return dynamic_cast<T*>(FirstPieceItem());
    }
    // 0 to 3.
    int Side() const { return metaData - 1; }

private:
    static Item& TakeItem(std::string_view pool);
    Item* FirstPieceItem() const;
};

// Takes an item from its pool and resets it. The caller attaches it, to the layer that LayerOf names.
using ItemMaker = std::function<Item&(const ItemOrder&)>;

void RegisterItemKind(EItemType type, ItemMaker maker);
bool IsItemKindRegistered(EItemType type);

class ItemFactory {
public:
    explicit ItemFactory(Generator& generator) : _generator(generator) {}

    // Null for a kind that is not made for the inside layer. `None` gives a cube of a random colour.
    Item* GenerateInsideItem(EItemType itemType, int itemSubType, int itemMetaData);
    Item* GenerateInsideItem(ItemData item);
    // Makes the item and attaches it; a kind that is not made for the fill layer leaves that layer empty.
    void GenerateFillItem(ICellController& cell, EItemType itemType, int itemSubType, int itemMetaData, int groupIndex);
    // Makes the item and attaches it to whichever of the two layers is its own.
    void GenerateItem(ICellController& cell, ItemData item, int groupIndex = 0);

    Rocket& GenerateRocket(ETypeRoket rocketType);
    Bomb& GenerateBomb();
    Cube& GenerateCube(EColor cubeColor);
    Item& GenerateBubble();
    Item& GeneratePrison();
    // The caller enters the ice's cell in the IceField.
    Item& GenerateIce(bool addObjective);
    // Any kind, unattached. Throws for one that has no maker.
    Item& Generate(ItemData item);

private:
    Generator& _generator;
};

}  // namespace yumbo
