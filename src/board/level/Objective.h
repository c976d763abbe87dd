// One goal of the running level. The objective manager owns it.
#pragma once

#include <cstdint>

#include "board/api/IObjective.h"
#include "board/data/LevelData.h"

namespace yumbo {

class Objective : public IObjective {
public:
    // The count wraps at 1024.
    static constexpr uint32_t COUNT_FILTER = 0x3FF;
    // Bits 10 to 17, just above the count, so an index can be 0 to 255. The masks share no bit,
    // and a change of the count leaves the index alone.
    static constexpr uint32_t INDEX_FILTER = 0x3FC00;

    Objective(const ObjectiveData& goal, int index)
        : _haveDependency(goal.haveDependency),
          _itemDependency(goal.itemDependency),
          _itemData(goal.ItemType(), goal.ItemSubType()) {
        SetRemainCount(goal.ItemMetaData());
        SetIndex(index);
    }

    int RemainCount() const override { return ReadBits(_data, COUNT_FILTER); }
    int Index() const override { return ReadBits(_data, INDEX_FILTER); }
    // Kept apart from the count: a goal that waits for another can stand at 0 without being
    // achieved.
    bool IsAchive() const override { return _isAchive; }
    bool HaveDependency() const override { return _haveDependency; }
    ItemData ItemDependency() const override { return _itemDependency; }
    ItemData GetItem() const override { return _itemData; }

    void SetRemainCount(int count) { WriteBits(_data, COUNT_FILTER, count); }
    void SetIndex(int index) { WriteBits(_data, INDEX_FILTER, index); }
    // Does not stop at 0. OnItemCollect checks the count before it takes one off.
    void DecreaseCount(int amount) override { SetRemainCount(RemainCount() - amount); }
    void IncreaseCount(int amount) override { SetRemainCount(RemainCount() + amount); }
    // There is no way back, even if the count is raised later.
    void MarkAsAchive() override { _isAchive = true; }

private:
    bool _haveDependency;
    ItemData _itemDependency;
    bool _isAchive = false;
    // Count and index packed together. It starts at 0 before the constructor body writes both
    // parts.
    uint32_t _data = 0;
    ItemData _itemData;
};

}  // namespace yumbo
