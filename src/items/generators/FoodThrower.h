// A cooking pot that throws one piece of food at every third hit. The food is a doll, which has to reach the bottom, so
// it never lands in a bottom row or in a column that a pot blocks.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/Emitter.h"
#include "presentation/api/EDollsType.h"

namespace yumbo {

class FoodThrower : public Emitter {
public:
    static constexpr const char* FIRE_START_ANIMATION = "MeatPotStart";
    static constexpr const char* BOIL_MEAT_ANIMATION = "MeatPotBoil";
    static constexpr const char* RESET_ANIMATION = "MeatPotReset";
    static constexpr const char* kIdleAnimation = "MeatPotIdle";
    static constexpr EDollsType DOLL_SUBTYPE = EDollsType::Type4;

    // Wired by the template.
    Node* _fireParticle = nullptr;
    Node* _streamParticle = nullptr;
    Node* _foodTransform = nullptr;

    void SetData();

    EItemType Type() const override { return EItemType::FoodThrower; }
    EExcuteResult Execute(ICellController*) override { return EExcuteResult::Invalid; }
    void SetSortLayer(int yIndex) override { Emitter::SetSortLayer(yIndex + 1); }

private:
    int ShotsPerWave() const override { return 1; }
    GoalCells FindTargets(int requestCount) const override;
    void ShowCharge(int step) override;
    void Fire(std::span<const GridIndex> targets) override;
};

}  // namespace yumbo
