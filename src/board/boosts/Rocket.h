// The rocket clears its row or its column, stepping outwards from its cell. Two rockets combined clear both.
#pragma once

#include "board/boosts/BlastSteps.h"
#include "board/boosts/Boost.h"

namespace yumbo {

class Rocket final : public Boost {
public:
    static constexpr std::string_view OBJECTS_POOL_PARTICLE_ROCKET = "RocketParticle";

    EItemType Type() const override;
    // Follows _type, so it reports Plus once a rocket has fired as a cross.
    int SubType() const override { return static_cast<int>(_type); }
    int Priority() const override { return 1; }
    std::string_view BoostName() const override { return ROCKET_NAME; }

    ETypeRoket RocketType() const { return _type; }
    void SetRocketType(ETypeRoket type);

    void ImmediateBlastForSkip() override;

private:
    void Blast() override;
    void ExcuteComboBoost(ICellController& cell, const Boost& secondBoost) override;

    // Must run before the first RemoveStep, which takes its cells from _steps.
    void StartLine(bool isEmit);
    void LaunchEffect(Vec2 position, ETypeRoket direction) const;
    void RemoveStep(bool isEmit);
    void AddRocketScore();
    void FinishLine();

    ETypeRoket _type = ETypeRoket::Horizontal;
    // Where the score is credited. Null until a blast or a combination sets it.
    ICellController* _selectedCell = nullptr;
    // Replaced at the start of each blast, and read again at the end of a line to free its cells.
    BlastSteps _steps;
};

}  // namespace yumbo
