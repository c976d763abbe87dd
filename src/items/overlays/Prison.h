// A cage over a cell's item, which cannot be tapped, matched, hit or moved until one hit of any kind breaks the cage.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class Prison : public BoardItem, public IDestroyable {
public:
    static constexpr std::string_view PARTICLE_PRISON_NAME = "ParticlePrison";

    EItemType Type() const override { return EItemType::Prison; }
    bool IsFill() const override { return false; }
    bool HaveScore() const override { return false; }
    bool IsPutCellMask() const override { return true; }

    EExcuteResult Execute(ICellController*) override { return EExcuteResult::Invalid; }
    bool IsBlastItem(ICellController&, EColor, bool, const CellStack*) override { return true; }
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    void SetSortLayer(int yIndex) override;

private:
    Item* CagedItem() const;
};

}  // namespace yumbo
