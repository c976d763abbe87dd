/*
 * Notes hits and moves in separate flags, which CheckBlast weighs when the columns start to fill.
 * Both hit paths go through TakeHit, so either can open the clock and either can find it open.
 */
#include "items/turning/Clock.h"

#include <utility>

#include "engine/anim/Animation.h"

namespace yumbo {

void Clock::SetData() {
    ResetClock();
    Listen(ETypeEvent::OnStartShifterFillDown, Bind(this, &Clock::CheckBlast));
    Listen(ETypeEvent::OnExecuteItem, Bind(this, &Clock::CloseClock));
}

void Clock::ResetClock() {
    _isOpen = _isBlast = _isClosingClock = false;
    SetAnimatorState(State::Idle);
}

// The state is an index into AnimationNames, so the two must keep the same order.
void Clock::SetAnimatorState(State state) { _animation->Play(AnimationNames[static_cast<size_t>(state)]); }

// True when the clock was open already.
bool Clock::TakeHit() {
    _isBlast = true;
    if (std::exchange(_isOpen, true)) return true;
    SetAnimatorState(State::Opening);
    return false;
}

bool Clock::IsBlastItem(ICellController&, EColor, bool isFirstTime, const CellStack*) {
    return isFirstTime && TakeHit();
}

bool Clock::OnCollectItem(ICellController&, bool, Item*) {
    if (!TakeHit()) return false;
    SpawnEffect(PARTICLE_NAME);
    CollectAndFly();
    return true;
}

void Clock::CheckBlast() {
    if (_isClosingClock && !_isBlast && std::exchange(_isOpen, false)) SetAnimatorState(State::Closing);
    // Cleared even when no move was made, so an earlier hit cannot hold the clock open through a
    // later move.
    _isBlast = _isClosingClock = false;
}

}  // namespace yumbo
