/*
 * Keeps the on and off state of an item that takes two hits. Hits come in through IsBlastItem and
 * OnCollectItem, while OnExecuteItem only notes that a move was made. When the columns start to
 * fill, CheckUfo uses up both notes and decides whether the item stays on.
 */
#include "items/roamers/UFO.h"

#include <utility>

#include "board/api/ILevelManager.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "gameflow/api/IAudioManager.h"
#include "presentation/api/ISpriteDataBase.h"

namespace yumbo {

void UFO::SetData() {
    _isOn = _isBlast = _canResetUfos = false;
    _isOnBoard = true;
    _bodySprite->SetSprite(Sprites().GetUfoSprite(0));
    _lightParticle->SetActive(false);
    Listen(ETypeEvent::OnExecuteItem, Bind(this, [this](int itemCount) { _canResetUfos |= itemCount > 0; }));
    Listen(ETypeEvent::OnStartShifterFillDown, Bind(this, &UFO::CheckUfo));
}

bool UFO::IsBlastItem(ICellController&, EColor, bool isFirstTime, const CellStack*) {
    if (!isFirstTime) return false;
    if (_isOn) return true;
    SwitchOn(true);
    return false;
}

bool UFO::OnCollectItem(ICellController&, bool, Item*) {
    if (!_isOn) {
        // A power-up is no move, so its hit must not carry the UFO through the next one.
        SwitchOn(_canResetUfos);
        return false;
    }
    _isOnBoard = false;
    CountForGoal();
    Events().BroadcastEvent(ETypeEvent::OnUFOCollect);
    LeaveCell();
    return true;
}

void UFO::SwitchOn(bool isBlast) {
    _isOn = true;
    _isBlast = isBlast;
    SetAnimatorState(kOn);
    PlaySound(EClipName::UFOOn);
    _lightParticle->SetActive(true);
}

// A hit in move 1 sets _isBlast, so that fill clears the flag and leaves the UFO on. If move 2
// misses, its fill finds the flag false and switches the UFO off.
void UFO::CheckUfo() {
    if (!std::exchange(_canResetUfos, false) || Level().IsGameplayEnd()) return;
    if (std::exchange(_isBlast, false)) return;
    _isOn = false;
    SetAnimatorState(kOff);
}

void UFO::SetAnimatorState(Step state) { _animator->SetInteger(kStep, state); }

void UFO::DestroyItem(bool isEmit, bool) {
    _isOnBoard = false;
    if (isEmit) PlaySound(EClipName::UFOBlast);
    DisableSceneObject();
}

void UFO::RemoveEventListener() {
    GoalMover::RemoveEventListener();
    // OnCollectItem and DestroyItem clear the flag first, so a UFO they have taken off the board
    // makes no switch-off sound here.
    if (std::exchange(_isOnBoard, false)) PlaySound(EClipName::UFOOff);
}

}  // namespace yumbo
