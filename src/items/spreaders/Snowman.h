// Breaks at any hit and freezes its cell. That ice does not raise the ice goal.
#pragma once

#include "board/api/EItemType.h"
#include "board/api/IGridManager.h"
#include "items/spreaders/Spreader.h"

namespace yumbo {

class Snowman : public Spreader {
public:
    EItemType Type() const override { return EItemType::SnowMan; }
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

    void DestroyItem(bool, bool isCountAsObjective) override {
        Events().BroadcastEvent(ETypeEvent::OnSnowManCollect);
        ReportWithoutFlight(isCountAsObjective);
        DisableSceneObject();
    }

private:
    void SpreadFrom(ICellController& cell) override { Grid().GenerateIceBySnowMan(cell); }
};

}  // namespace yumbo
