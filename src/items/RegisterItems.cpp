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
    RegisterCrates();
}

}  // namespace yumbo
