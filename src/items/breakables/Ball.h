// A beach ball: it falls with the cubes and bursts at any hit. Levels place it, and ball cannons fire it.
#pragma once

#include "board/api/EItemType.h"
#include "items/common/Breakable.h"

namespace yumbo {

class Ball : public Breakable {
public:
    static constexpr std::string_view PARTICLEOBJECSTPOOLNAME = "ParticleBall";

    EItemType Type() const override { return EItemType::Ball; }
    bool InstanceCollecting() const override { return false; }
    void DestroyItem(bool isEmit, bool isCountAsObjective) override;
    void SetSortLayer(int yIndex) override { SetSortingOrder(FrontSortingOrder(yIndex)); }
};

}  // namespace yumbo
