/*
 * Lets many items hold the input shut at once by counting them in one SharedLock. Each InputLock
 * adds itself at most once, so the display unlocks when the last holder lets go: with three
 * holders, two releases change nothing and the third opens input.
 */
#include "items/common/InputLock.h"

#include <utility>

#include "board/api/BoardServices.h"
#include "engine/core/Local.h"
#include "framework/events/IEventManager.h"
#include "gameflow/api/IGameHUD.h"

namespace yumbo {
namespace {

class SharedLock : public Object {
public:
    SharedLock() { Events().ListenToEvent(ETypeEvent::OnFinishAllMoveItems, Bind(this, &SharedLock::Restore)); }

    void Add() {
        if (++_holders == 1) return BoardServices::Hud().SetLockInput();
        Restore();
    }

    void Remove() {
        if (--_holders == 0) BoardServices::Hud().SetUnlockInput();
    }

private:
    // Takes the display's lock again if someone else's release has used it up.
    void Restore() const {
        if (_holders > 0 && !BoardServices::Hud().IsInputLock()) BoardServices::Hud().SetLockInput();
    }

    int _holders = 0;
};

}  // namespace

void InputLock::Take() {
    // Taking a lock that is already held leaves the count alone, so one Release is enough however
    // often Take ran.
    if (!std::exchange(_isHeld, true)) Local<SharedLock>().Add();
}

void InputLock::Release() {
    if (std::exchange(_isHeld, false)) Local<SharedLock>().Remove();
}

}  // namespace yumbo
