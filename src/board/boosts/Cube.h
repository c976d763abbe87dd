// The colour-clearing cube strikes every cube of its colour with lightning. It leads every combination that it is in:
// with a rocket or a bomb it turns those cubes into that boost, and with another of its kind it clears the whole board
// in rings.
#pragma once

#include "board/boosts/Boost.h"

namespace yumbo {

class Cube final : public Boost {
public:
    static constexpr std::string_view OBJECTS_POOL_CUBE_EFFECT_NAME = "CubeParticle";
    static constexpr std::string_view OBJECTS_POOL_CUBE_EFFECT = "CubeEffect";
    static constexpr std::string_view OBJECTS_POOL_CUBE_CUBE_EFFECT_NAME = "CubeCubeEffect";

    EItemType Type() const override;
    int SubType() const override { return static_cast<int>(_color); }
    int Priority() const override { return 3; }
    std::string_view BoostName() const override { return CUBE_NAME; }
    bool IsMarkForCollect() const override { return false; }

    EColor ColorType() const { return _color; }
    void SetColorType(EColor color);
    void ChangeSprite(EColor type);

    void ImmediateBlastForSkip() override;

private:
    void Blast() override;
    void ExcuteComboBoost(ICellController& cell, const Boost& secondBoost) override;

    void SearchOwnColor(ICellController& center);
    void RunCubeParticle(Vec2 position) const;
    void DeleteCube();

    void CubeCubeCombo();
    void DestroyCubeCubeStack();

    void CubeBoostCombo(bool isCreateRocket);
    void CreateBoost();
    void ConvertToBoost(ICellController& cell) const;

    EColor _color = EColor::None;
    ICellController* _selectedCell = nullptr;
    CellStack _aroundCell;  // The cells still to be dealt with, the next at the back.
    bool _isCreateRocket = false;
};

}  // namespace yumbo
