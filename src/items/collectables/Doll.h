// A toy that nothing can hit. It is collected when it has fallen to the bottom of its column.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/BoardItem.h"
#include "presentation/api/EDollsType.h"

namespace yumbo {

class Doll : public BoardItem, public IInvulnerable {
public:
    void SetDoll(EDollsType dollType);

    EItemType Type() const override { return EItemType::Doll; }
    int SubType() const override { return static_cast<int>(_dollType); }
    bool ForceCollect(ICellController& collectorCell, bool isEmit) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

private:
    EDollsType _dollType = EDollsType::None;
};

}  // namespace yumbo
