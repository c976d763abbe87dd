/*
 * Starts surfaced for any sub-type but kDiving, then flips _isDuckAvailable after each move, and
 * lets a hit collect it only while that flag is set.
 */
#include "items/turning/Duck.h"

#include "engine/anim/Animator.h"

namespace yumbo {

void Duck::InitializeItem(int itemSubType) {
    ChangeDuckState(itemSubType != kDiving);
    ChangeAfterEachMove(Bind(this, [this] { ChangeDuckState(!_isDuckAvailable); }));
}

void Duck::ChangeDuckState(bool isDuckAvailable) {
    // Stored before the signal, so that listeners asking IsDuckAvailable get the new state.
    _isDuckAvailable = isDuckAvailable;
    _animator->SetTrigger(isDuckAvailable ? SHOW_ANIMATION : HIDE_ANIMATION);
    DuckStateChanged();
}

bool Duck::OnCollectItem(ICellController&, bool, Item*) {
    if (!_isDuckAvailable) return false;
    SpawnEffect(PARTICLE_NAME);
    CollectAndFly();
    return true;
}

void Duck::OnTakeOff() { _animator->SetTrigger(FLY_ANIMATION); }

}  // namespace yumbo
