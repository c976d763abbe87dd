// A fixed pot that a group of its colour, or any boost, breaks. It leaves behind an item from the level's pot table.
#pragma once

#include <vector>

#include "board/api/EItemType.h"
#include "board/api/ItemData.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class ColorPot : public BoardItem, public IDestroyable, public IColorChangeable {
public:
    static constexpr std::string_view kParticleName = "PotParticle";

    // The thresholds are cumulative, one for each item.
    static void SetPotGenerationData(const std::vector<int>& chanceArray, const std::vector<ItemData>& itemDataArray);

    EItemType Type() const override { return EItemType::ColorPot; }
    int SubType() const override { return static_cast<int>(_potColor); }
    bool IsBlastItem(ICellController&, EColor blasterColor, bool isFirstTime, const CellStack*) override {
        return isFirstTime && blasterColor == _potColor;
    }
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

    EColor ItemColor() const override { return _potColor; }
    void SetItemColor(EColor color) override;
    Vec2 Position() const override { return BoardItem::Position(); }
    void SetPosition(Vec2 position) override { BoardItem::SetPosition(position); }
    void PlayAnimation(std::string_view clipName) override;

private:
    void LeaveItemBehind() const;

    EColor _potColor = EColor::None;
};

}  // namespace yumbo
