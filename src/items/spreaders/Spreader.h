// An item that any hit breaks, and that leaves something on the board. Its cell lets go of it at once; it spreads and
// counts a frame later, when the blast that hit it is over.
#pragma once

#include "items/common/BoardItem.h"

namespace yumbo {

class Spreader : public BoardItem, public IDestroyable {
public:
    void SetData();

    bool IsBlastItem(ICellController&, EColor, bool, const CellStack*) override { return true; }
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;

private:
    virtual void SpreadFrom(ICellController& cell) = 0;
    void Break();
    void OnTasksCancelled() override;
    void RemoveEventListener() override;
    void Abandon();

    ICellController* _targetCell = nullptr;  // Set between the hit and the break.
};

}  // namespace yumbo
