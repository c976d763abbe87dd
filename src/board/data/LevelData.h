// One level, as the board is built from it. Levels are written as text (docs/levels.md) and read with LevelText.h.
// A copy is deep, and the level manager plays a copy, because the fall-arrow queues are used up during play.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "board/data/CellData.h"
#include "board/data/RandomGroupData.h"

namespace yumbo {

// One goal. With sub-type 0 it also counts every sub-type of its kind that has no goal of its own.
class ObjectiveData {
public:
    bool haveDependency = false;
    ItemData itemDependency;  // The kind whose goal must be finished first.

    ObjectiveData() = default;
    ObjectiveData(EItemType itemType, int itemSubType, int count) : _dataHolder(itemType, itemSubType, count) {}

    EItemType ItemType() const { return _dataHolder.ItemType(); }
    int ItemSubType() const { return _dataHolder.ItemSubType(); }
    // How many to collect.
    int ItemMetaData() const { return _dataHolder.ItemMetaData(); }

    friend bool operator==(const ObjectiveData&, const ObjectiveData&) = default;

private:
    ItemData _dataHolder;
};

// Items that drop into one column, first entry first, before any spawn group is asked.
struct FallArrowData {
    int columnIndex = 0;
    std::vector<ExteraItemData> exteraItemDatas;
};

class LevelData {
public:
    static constexpr uint32_t MOVE_COUNT_FILTER = 0x7FF;
    static constexpr uint32_t WIDTH_FILTER = 0x7800;
    static constexpr uint32_t HEIGHT_FILTER = 0x78000;

    static constexpr int MAX_OBJECTIVES = 4;
    static constexpr int MAX_DROP_GROUPS = 10;
    static constexpr int kMaxPortals = 24;

    std::array<CellData, PLAY_SIZE * PLAY_SIZE> cellArray;  // Row by row, the bottom row first.
    std::vector<FallArrowData> fallArrowDatas;
    std::vector<ItemData> items;                   // One for each `Static` cell, in the order of PLAY_CELLS_TOP_DOWN.
    std::vector<ExteraItemData> transparentItems;  // Bubbles and prisons.
    std::vector<ItemData> potItems;                // What colour pots may produce.
    std::vector<int> potItemChance;                // Parallel to `potItems`: the running total of their chances.
    std::vector<RandomGroupData> randomGroups;
    std::vector<int> startScoreLimit;  // The star thresholds.
    std::vector<ObjectiveData> objectives;

    CellData& CellAt(GridIndex at) { return cellArray.at(CellNumber(at)); }
    const CellData& CellAt(GridIndex at) const { return cellArray.at(CellNumber(at)); }

    // Also clears the width and the height.
    void SetData(const decltype(cellArray)& cellTypeData, std::vector<int> scoreLimits,
                 std::vector<ObjectiveData> objectiveDatas, int moveCount) {
        cellArray = cellTypeData;
        startScoreLimit = std::move(scoreLimits);
        objectives = std::move(objectiveDatas);
        _data = static_cast<uint32_t>(moveCount);
    }

    // 0 stands for the default number of moves.
    int MoveCount() const { return ReadBits(_data, MOVE_COUNT_FILTER); }
    // A board of even width is drawn half a cell further right.
    int Width() const { return ReadBits(_data, WIDTH_FILTER); }
    int Height() const { return ReadBits(_data, HEIGHT_FILTER); }
    void SetMoveCount(int moves) { WriteBits(_data, MOVE_COUNT_FILTER, moves); }
    void SetWidth(int width) { WriteBits(_data, WIDTH_FILTER, width); }
    void SetHeight(int height) { WriteBits(_data, HEIGHT_FILTER, height); }

private:
    static int CellNumber(GridIndex at) { return (at.x - FIRST_PLAY) + PLAY_SIZE * (at.y - FIRST_PLAY); }

    uint32_t _data = 0;
};

// Makes level files loadable as assets.
template <class T>
struct AssetDecoder;

template <>
struct AssetDecoder<LevelData> {
    static LevelData Decode(const std::string& text, const std::filesystem::path& file);
};

}  // namespace yumbo
