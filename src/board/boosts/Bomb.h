// The bomb clears the square around it. It leads two combinations: with a bomb, a larger square; with a rocket, a band
// three cells wide along the row and then another along the column.
#pragma once

#include "board/boosts/BlastSteps.h"
#include "board/boosts/Boost.h"

namespace yumbo {

class Bomb final : public Boost {
public:
    static constexpr std::string_view OBJECTS_POOL_BOMB_ROCKET_PATICLE_NAME = "BombRocketEffect";
    static constexpr std::string_view OBJECTS_POOL_PARTICLE_NAME = "ParticleBomb";
    static constexpr std::string_view FOG_POOL_PARTICLE_NAME = "FogParticle";

    EItemType Type() const override;
    int SubType() const override { return 0; }
    int Priority() const override { return 2; }
    std::string_view BoostName() const override { return BOMB_NAME; }

    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    void ImmediateBlastForSkip() override;

private:
    void Blast() override;
    void ExcuteComboBoost(ICellController& cell, const Boost& secondBoost) override;
    float CollectDelay() const override;

    void BombDeleteItem(ICellController& center, int radius, bool isEmit);
    void StartBombBomb(ICellController& cell);
    void StartBombRocket(ICellController& cell);
    void SweepBands(ICellController& cell);
    void BandStep(const ICellController& center);

    BlastSteps _bands;
};

}  // namespace yumbo
