/*
 * Switches the effect off, and so back into its pool, on OnRefreshProgress.
 */
#include "presentation/flyers/PooledEffect.h"

#include "framework/events/IEventManager.h"

namespace yumbo {

void PooledEffect::SetStartData() {
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &PooledEffect::ReturnToPool));
}

}  // namespace yumbo
