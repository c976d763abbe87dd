// One item that is the fill item of 2 x 2 cells, and stands at their centre. It frees its cells itself, so its
// OnCollectItem answers false.
#pragma once

#include <array>
#include <vector>

#include "board/factory/ItemFactory.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class FourCellItem : public BoardItem {
public:
    // For a maker: a new item for piece 1, that same item for the later pieces.
    template <class T>
    static T& Assemble(const ItemOrder& order, std::string_view pool) {
        T* item = order.FirstPiece<T>();
        if (!item) item = &order.Take<T>(pool);
        item->SetSideCell(order.Side(), *order.cell);
        return *item;
    }

    // 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    void SetSideCell(int sideId, ICellController& cell);
    void SetPosition(Vec2 position) override;
    bool CanHostBubble() const override { return false; }
    // A tap does nothing at all.
    EExcuteResult Execute(ICellController*) override { return EExcuteResult::Invalid; }
    // Frees the cells and returns to the pool.
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;

protected:
    // A boost reaches several of the cells but hits once: false for one that has hit since the columns last filled.
    bool IsNewCollector(const Item* collectorItem);
    void FreeCells();
    void SpawnEffectOnEachCell(std::string_view pool) const;
    void OnDisable() override;

private:
    std::array<ICellController*, 4> _sideCells{};
    std::vector<const Item*> _itemsCollected;
};

}  // namespace yumbo
