/*
 * Runs the seven registration functions one after another, so that a single call sets up the whole
 * presentation layer.
 */
#include "presentation/RegisterPresentation.h"

#include "presentation/effects/EffectTemplates.h"

namespace yumbo {

void RegisterPresentation() {
    RegisterBlastEffects();
    RegisterLightningEffects();
    RegisterFlyers();
    RegisterFrostEffects();
    RegisterToolAnimations();
    RegisterKitchenTools();
    RegisterCelebration();
}

}  // namespace yumbo
