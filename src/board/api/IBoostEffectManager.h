// The bonus of a won level, in which each move left over becomes a boost on the board.
#pragma once

#include <vector>

#include "board/api/ICellController.h"
#include "board/api/ItemKind.h"

namespace yumbo {

class IBoostEffectManager {
public:
    virtual ~IBoostEffectManager() = default;

    // Plants a rocket or a bomb on each target cell, the last first, and then fires every boost on the board.
    virtual void SetUpBoost(const CellStack& target, EItemType boostType, const std::vector<ETypeRoket>& rockets) = 0;
    // The target cells that have no boost yet.
    virtual const CellStack& GetList() const = 0;
};

}  // namespace yumbo
