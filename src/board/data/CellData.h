// The records of a level that describe one cell, or one item at a cell.
#pragma once

#include <cstdint>

#include "board/api/GridIndex.h"
#include "board/api/ItemData.h"

namespace yumbo {

class CellData {
public:
    static constexpr uint32_t CELL_TYPE_FILTER = 0xF;
    static constexpr uint32_t CELL_DATA_FILTER = 0x1FF0;
    static constexpr uint32_t CELL_PORTAL_FILTER = 0x6000;
    static constexpr uint32_t CELL_PORTAL_ID_FILTER = 0x1F8000;

    // What an editor shows in each layer. The board is built from the packed word and the level's item lists instead.
    EItemType InsideItemType{};  // None
    uint32_t InsideItemSubtype = 0;
    uint32_t InsideItemMetaData = 0;
    EItemType FillItemType{};
    uint32_t FillItemSubtype = 0;
    uint32_t FillItemMetaData = 0;
    EItemType TransparentItemType{};
    uint32_t TransparentItemData = 0;

    constexpr CellData() = default;
    constexpr explicit CellData(uint32_t data) : _data(data) {}
    constexpr CellData(ECellType type, int typeData = 0) {
        SetCellType(type);
        SetCellTypeData(typeData);
    }

    constexpr ECellType CellType() const { return ReadBits<ECellType>(_data, CELL_TYPE_FILTER); }
    // For a `Dynamic` cell, the index of the spawn group that gives its item.
    constexpr int CellTypeData() const { return ReadBits(_data, CELL_DATA_FILTER); }
    constexpr EPortalState CellPortalState() const { return ReadBits<EPortalState>(_data, CELL_PORTAL_FILTER); }
    // An input and an output with the same id form one portal.
    constexpr int CellPortalID() const { return ReadBits(_data, CELL_PORTAL_ID_FILTER); }

    constexpr void SetCellType(ECellType type) { WriteBits(_data, CELL_TYPE_FILTER, type); }
    constexpr void SetCellTypeData(int data) { WriteBits(_data, CELL_DATA_FILTER, data); }
    constexpr void SetCellPortalState(EPortalState state) { WriteBits(_data, CELL_PORTAL_FILTER, state); }
    constexpr void SetCellPortalID(int id) { WriteBits(_data, CELL_PORTAL_ID_FILTER, id); }

    constexpr uint32_t Word() const { return _data; }

    friend constexpr bool operator==(CellData, CellData) = default;

private:
    uint32_t _data = 0;
};

// A cell position in one word.
class IndexData {
public:
    static constexpr uint32_t INDEX_X_FILTER = 0xFFFF;
    static constexpr uint32_t INDEX_Y_FILTER = 0xFFFF0000;

    constexpr IndexData() = default;
    constexpr explicit IndexData(uint32_t data) : _index(data) {}
    constexpr IndexData(int x, int y) {
        WriteBits(_index, INDEX_X_FILTER, x);
        WriteBits(_index, INDEX_Y_FILTER, y);
    }

    constexpr int X() const { return ReadBits(_index, INDEX_X_FILTER); }
    constexpr int Y() const { return ReadBits(_index, INDEX_Y_FILTER); }
    constexpr GridIndex ToGridIndex() const { return {X(), Y()}; }
    constexpr uint32_t Word() const { return _index; }

    friend constexpr bool operator==(IndexData, IndexData) = default;

private:
    uint32_t _index = 0;
};

// A bubble or prison over the cell at `index`, or an entry of a fall-arrow queue, where `cellData` says what drops:
// `Ignore` nothing, `Dynamic` an item of that spawn group, `Static` the `item`.
struct ExteraItemData {
    ItemData item;
    IndexData index;
    CellData cellData;

    // An entry is identified by its cell alone.
    friend constexpr bool operator==(const ExteraItemData& a, const ExteraItemData& b) { return a.index == b.index; }
};

// An item at a cell, for tools that edit levels. It is identified by its cell alone.
struct StaticItemData {
    ItemData item;
    IndexData index;

    friend constexpr bool operator==(const StaticItemData& a, const StaticItemData& b) { return a.index == b.index; }
};

}  // namespace yumbo
