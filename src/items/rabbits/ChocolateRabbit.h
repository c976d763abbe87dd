// Falls with the cubes. The first hit takes off its foil, and the second collects it.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/Breakable.h"

namespace yumbo {

class ChocolateRabbit : public Breakable {
public:
    static constexpr std::string_view GOLDEN_RABBIT_PARTICLE = "GoldenRabbitParticle";
    static constexpr std::string_view CHOCOLATE_RABBIT_PARTICLE = "ChocolateRabbitParticle";
    static constexpr const char* kHatchAnimation = "RabbitGeneratedByGenerator";

    // Also the entries of the sprite collection.
    enum class ERabbitState { Pack, UnPack };

    void SetData();

    EItemType Type() const override { return EItemType::ChocolateRabbit; }
    bool OnCollectItem(ICellController& collectorCell, bool isEmit, Item* collectorItem) override;
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    Sprite GetObjectiveSprite() const override { return ItemSprite(0); }
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }

private:
    void ShowHit(int hitsLeft) override;
    void ChangeState(ERabbitState rabbitState);

    ERabbitState _rabitState = ERabbitState::Pack;
};

}  // namespace yumbo
