// A pig that only boosts and power-ups catch. After every move, each pig trades places with a cube beside it.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class SwapperPig : public BoardItem, public IDestroyable {
public:
    static constexpr const char* SWAPPER_PIG_ANIMATION_NAME = "SwapperPig";

    void SetData();

    EItemType Type() const override { return EItemType::SwapperPig; }
    EExcuteResult Execute(ICellController* cell) override;
    bool IsBlastItem(ICellController&, EColor, bool, const CellStack*) override { return false; }
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }
    void SetSortLayer(int yIndex) override { SetSortingOrder(yIndex * ORDERS_PER_ROW + kRaisedOrder); }

private:
    static void MoveAllSwapperPig();
    void ResetSwapp(int itemCount);
    Task<> Swap();
    void FinishMoveItems(Item* pigy);
    void RemoveEventListener() override;
};

}  // namespace yumbo
