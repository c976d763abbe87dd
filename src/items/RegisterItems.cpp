#include "items/RegisterItems.h"

namespace yumbo {

void RegisterItems() {
    RegisterFirework();
    RegisterIce();
    RegisterTurning();
    RegisterCollectables();
    RegisterGenerators();
    RegisterOverlays();
    RegisterBreakables();
    RegisterBlockers();
    RegisterLarge();
    RegisterJam();
    RegisterColored();
    RegisterRoamers();
    RegisterRabbits();
    RegisterToasters();
    RegisterSpreaders();
    RegisterCrates();
}

}  // namespace yumbo
