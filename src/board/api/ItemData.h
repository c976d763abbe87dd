#pragma once

#include <cstdint>

#include "board/api/ItemEnums.h"
#include "board/api/ItemKind.h"
#include "board/api/PackedBits.h"

namespace yumbo {

// An item described in one word: kind, sub-type (for most coloured items the EColor) and metadata, whose meaning is the
// kind's own business (hits, pieces, a countdown).
class ItemData {
public:
    static constexpr uint32_t ITEM_TYPE_FILTER = 0x1FF;
    static constexpr uint32_t ITEM_SUBTYPE_FILTER = 0xFE00;
    static constexpr uint32_t ITEM_METADATA_FILTER = 0xFFFF0000;

    constexpr ItemData() = default;
    constexpr explicit ItemData(uint32_t data) : _data(data) {}
    constexpr ItemData(EItemType type, int subType = 0, int metaData = 0) {
        SetItemType(type);
        SetItemSubType(subType);
        SetItemMetaData(metaData);
    }
    constexpr ItemData(EItemType type, EColor color, int metaData = 0)
        : ItemData(type, static_cast<int>(color), metaData) {}

    constexpr EItemType ItemType() const { return ReadBits<EItemType>(_data, ITEM_TYPE_FILTER); }
    constexpr int ItemSubType() const { return ReadBits(_data, ITEM_SUBTYPE_FILTER); }
    constexpr int ItemMetaData() const { return ReadBits(_data, ITEM_METADATA_FILTER); }
    constexpr void SetItemType(EItemType type) { WriteBits(_data, ITEM_TYPE_FILTER, type); }
    constexpr void SetItemSubType(int subType) { WriteBits(_data, ITEM_SUBTYPE_FILTER, subType); }
    constexpr void SetItemMetaData(int metaData) { WriteBits(_data, ITEM_METADATA_FILTER, metaData); }

    constexpr uint32_t Word() const { return _data; }

    // Whether an item of that kind and sub-type is one that this describes, as a goal or a search key does: a sub-type
    // of 0 stands for every one.
    constexpr bool Matches(EItemType type, int subType) const {
        return type == ItemType() && (ItemSubType() == 0 || subType == ItemSubType());
    }
    constexpr bool Matches(ItemData item) const { return Matches(item.ItemType(), item.ItemSubType()); }

    friend constexpr bool operator==(ItemData, ItemData) = default;

private:
    uint32_t _data = 0;
};

}  // namespace yumbo
