// Settings assets for a level editor's palette: the picture of each kind of cell and of each item. The game itself
// reads neither.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "board/api/ItemEnums.h"
#include "board/api/ItemKind.h"
#include "engine/core/Record.h"
#include "engine/gfx/Sprite.h"

namespace yumbo {

struct CellTextureData {
    std::string texture;
    int cellType = 0;
};
RECORD(CellTextureData, texture, cellType)

struct CellCollectionEditor {
    std::vector<CellTextureData> _collection;

    // Empty for a kind that has no entry.
    Sprite GetCellTexture(int cellType) const {
        const auto found = std::ranges::find(_collection, cellType, &CellTextureData::cellType);
        return found == _collection.end() ? Sprite() : Sprite(found->texture);
    }
};
RECORD(CellCollectionEditor, _collection)

struct ToyTextureData {
    std::string texture;
    EColor color = EColor::None;
    EItemType itemType{};  // None
    bool isStatic = false;
    bool hasMetaData = false;
    uint32_t metaData = 0;
};
RECORD(ToyTextureData, texture, color, itemType, isStatic, hasMetaData, metaData)

struct ToyCollectionEditor {
    std::vector<ToyTextureData> _collection;
    std::string _fallbackTexture;

    Sprite GetCellTexture(EItemType kind, EColor color) const {
        const auto found = Find(kind, color);
        return Sprite(found == _collection.end() ? _fallbackTexture : found->texture);
    }

    // The entry's position; 0 when there is none.
    int GetCellTextureID(EItemType kind, EColor color) const {
        const auto found = Find(kind, color);
        return found == _collection.end() ? 0 : static_cast<int>(found - _collection.begin());
    }

private:
    std::vector<ToyTextureData>::const_iterator Find(EItemType kind, EColor color) const {
        return std::ranges::find_if(_collection,
                                    [=](const auto& toy) { return toy.itemType == kind && toy.color == color; });
    }
};
RECORD(ToyCollectionEditor, _collection, _fallbackTexture)

// One text in every language, as a translator's sheet has it.
struct TestModel {
    std::string term;
    std::string English, ChineseSimplified, ChineseTraditional, Dutch, French, German, Italian, Japanese, Korean,
        Portuguese, Russian, Spanish, Turkish, Arabic, Farsi;
};
RECORD(TestModel, term, English, ChineseSimplified, ChineseTraditional, Dutch, French, German, Italian, Japanese,
       Korean, Portuguese, Russian, Spanish, Turkish, Arabic, Farsi)

}  // namespace yumbo
