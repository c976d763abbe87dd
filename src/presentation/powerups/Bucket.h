// The mixer: gathers every uncovered cube of the tapped cube's colour.
#pragma once

#include "board/api/ICellController.h"
#include "engine/core/Ref.h"
#include "presentation/powerups/PowerUp.h"

namespace yumbo {

class MixerObject;

class Bucket final : public PowerUp {
public:
    void Execute(ICellController& cell) override;

private:
    void StartMoveAllToyToMidPosition();
    void EndMoveAllToy();

    CellStack _aroundCell;
    int _itemCounter = 0;  // what is scored: the cubes found, and one more for the tapped cell
    Vec2 _point0{};
    Ref<MixerObject> _mixerobject;
};

}  // namespace yumbo
