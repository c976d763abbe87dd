// A hen with a number of lives, which only boosts and power-ups take. She is the item of the kind `Pig`.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/BoardItem.h"

namespace yumbo {

class Chicken : public BoardItem {
public:
    static constexpr std::string_view FEATHER_PARTICLE_NAME = "FeatherParticle";
    static constexpr std::string_view GOLDEN_EGG_PARTICLE_NAME = "GoldenEggAnimation";

    void SetLifeCount(int count);

    EItemType Type() const override { return EItemType::Pig; }
    bool InstanceCollecting() const override { return false; }
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

private:
    void ChangeSprite();

    int _lifeCount = 2;
};

}  // namespace yumbo
