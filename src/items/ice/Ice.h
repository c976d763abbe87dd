// Fills a cell until any hit breaks it. After a move that broke none, the grid manager spreads one more ice from the
// cells of the IceField.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class Ice : public BoardItem, public IDestroyable {
public:
    static constexpr std::string_view PARTICLE_ICE_NAME = "IceParticle";

    void ResetData() { ShowItemSprite(0); }

    EItemType Type() const override { return EItemType::Ice; }
    bool IsPutCellMask() const override { return true; }

    EExcuteResult Execute(ICellController* cell) override;
    bool IsBlastItem(ICellController&, EColor, bool, const CellStack*) override { return true; }
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    // Broken ice always counts.
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
};

}  // namespace yumbo
