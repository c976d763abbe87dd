// The running level's drop groups, in the level's order. The groups are reused from level to level.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "board/data/LevelData.h"
#include "board/generation/RandomGroup.h"

namespace yumbo {

class RandomGroupPool {
public:
    // Takes the next unused group into use.
    RandomGroup& GetReadyGroup() { return _groupPool.at(_groupCount++); }
    const RandomGroup& FirstGroup() const { return _groupPool.front(); }

    void ClearGroups() {
        for (RandomGroup& group : InUse()) group.Clear();
        _groupCount = 0;
    }

    // A refill begins.
    void ResetGroups() {
        for (RandomGroup& group : InUse()) group.Reset();
    }

    // Appends the groups that may give an item for the cell, and returns the sum of their chances.
    float FindSuitableGroup(std::vector<RandomGroup*>& list, int columnIndex, int rowIndex) {
        float sum = 0;
        for (RandomGroup& group : InUse()) {
            if (!group.IsEnable() || !group.CanGenerateItem(columnIndex, rowIndex)) continue;
            list.push_back(&group);
            sum += group.Chance();
        }
        return sum;
    }

private:
    std::span<RandomGroup> InUse() { return std::span(_groupPool).first(_groupCount); }

    std::array<RandomGroup, LevelData::MAX_DROP_GROUPS> _groupPool;
    size_t _groupCount = 0;
};

}  // namespace yumbo
