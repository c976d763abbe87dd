// A spawn group in play: it knows whether it may give an item for a cell, and draws one by weight. Groups belong to the
// generator's RandomGroupPool and only lose items during a level.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "board/data/RandomGroupData.h"

namespace yumbo {

// What spawn conditions ask about the board.
class ISpawnState {
public:
    virtual ~ISpawnState() = default;

    virtual int CountOf(EItemType type) const = 0;
    virtual int MoveLeftCount() const = 0;
    virtual bool CanGenerateCake(int columnIndex, int rowIndex) const = 0;
    virtual bool CanGenerateCakePocket(int columnIndex, int rowIndex) const = 0;
};

class RandomGroup {
public:
    // The state must outlive the group's use.
    void SetRandomGroup(const RandomGroupData& record, const ISpawnState& state);
    // Moves-left conditions shrink along with the level's moves.
    void SetRandomGroupInLeague(const RandomGroupData& record, const ISpawnState& state, int leagueMulti);
    void Clear();

    float Chance() const { return _ratio; }
    bool IsEnable() const { return !_randomItems.empty(); }
    bool UseCondition() const { return !_conditions.empty(); }
    bool CanGenerateItem(int columnIndex, int rowIndex) const;

    // By weight; -1 when there is nothing to draw.
    int GetRandomItemIndex() const;
    ItemData GetItemByIndex(int index) const { return _randomItems.at(index); }
    // Weights ignored.
    ItemData GetRandomItem() const;
    void RemoveRandomItem(int index);

    // The count of items given in the current refill.
    void IncreaseGenerateItemCount() { ++_generateCount; }
    void Reset() { _generateCount = 0; }

private:
    using Condition = std::function<bool(int columnIndex, int rowIndex)>;

    void SetUp(const RandomGroupData& record, const ISpawnState& state, std::optional<int> leagueMulti);
    static Condition AssignCondition(RandomCondition condition, const ISpawnState& state,
                                     std::optional<int> leagueMulti);
    bool AndGenerateConditions(int columnIndex, int rowIndex) const;
    bool OrGenerateConditions(int columnIndex, int rowIndex) const;

    std::vector<ItemData> _randomItems;
    std::vector<float> _itemRatio;  // Parallel to the items, or empty for equal weights.
    std::vector<Condition> _conditions;
    EConditionOperator _conditionOperator = EConditionOperator::None;
    int _generatePerTurnLimit = 0;  // 0 is no limit.
    float _ratio = 1;
    int _generateCount = 0;
};

}  // namespace yumbo
