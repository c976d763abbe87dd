// Each declares one family of templates and their pools.
#pragma once

namespace yumbo {

// Cubes bursting, rockets and bombs.
void RegisterBlastEffects();
// The colour-clearing cube and its lightning.
void RegisterLightningEffects();
// Whatever carries a picture or a number across the board.
void RegisterFlyers();
void RegisterFrostEffects();
// The hammer, the cutter and the oven.
void RegisterToolAnimations();
// The mixer and the sauce bottle.
void RegisterKitchenTools();
// The logo, the bonus sparks, the fireworks and the dance of a won level.
void RegisterCelebration();

}  // namespace yumbo
