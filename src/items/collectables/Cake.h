// A cake on its way down to a pocket. Nothing can hit it; one that misses every pocket is lost at the bottom.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class Cake : public BoardItem, public IInvulnerable {
public:
    void SetData();

    EItemType Type() const override { return EItemType::CakePocket; }
    int SubType() const override { return ICakePocket::CAKE_SUB_TYPE; }
    EExcuteResult Execute(ICellController*) override { return EExcuteResult::Invalid; }
    bool ForceCollect(ICellController& collectorCell, bool isEmit) override;
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }
};

}  // namespace yumbo
