// A tool that the player aims at a cell. The manager owns one of each for the whole run.
//
// Execute is called with one input lock taken for the tap. On a cell that it cannot use, a power-up releases that lock
// and stays armed. Otherwise it announces OnPowerUpExecute, which spends one use, and holds a second lock while its
// animation runs; the board releases the first when it has settled.
#pragma once

#include "board/api/BoardServices.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {

class ICellController;
struct PowerUpConfigurationData;

class PowerUp : public Object, protected BoardServices {
public:
    // Once, at start-up.
    virtual void BeginPlay() {}
    virtual void Execute(ICellController& cell) = 0;

protected:
    static const PowerUpConfigurationData& Config();
    static void Spend(EPowerUpType type);
    // A power-up is not a move, so the ice gets no turn after it.
    static void HoldBackIce();
    // Gives the tap back, and has the cell's top item say no.
    static void Refuse(ICellController& cell);
};

}  // namespace yumbo
