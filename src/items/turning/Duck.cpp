#include "items/turning/Duck.h"

#include "engine/anim/Animator.h"

namespace yumbo {

void Duck::InitializeItem(int itemSubType) {
    ChangeDuckState(itemSubType != kDiving);
    ChangeAfterEachMove(Bind(this, [this] { ChangeDuckState(!_isDuckAvailable); }));
}

void Duck::ChangeDuckState(bool isDuckAvailable) {
    _isDuckAvailable = isDuckAvailable;
    _animator->SetTrigger(isDuckAvailable ? kShowAnimation : kHideAnimation);
}

bool Duck::OnCollectItem(ICellController&, bool, Item*) {
    if (!_isDuckAvailable) return false;
    SpawnEffect(kParticleName);
    CollectAndFly();
    return true;
}

void Duck::OnTakeOff() { _animator->SetTrigger(kFlyAnimation); }

}  // namespace yumbo
