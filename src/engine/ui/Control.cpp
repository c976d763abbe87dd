/*
 * Turns pointer events into presses and taps. A refusal is judged as the press begins and, if
 * there was none, again at the click, so a tap must pass both before listeners hear of it and
 * Activate runs.
 */
#include "engine/ui/Control.h"

#include "engine/core/Local.h"
#include "engine/core/Time.h"
#include "engine/ui/PressRuns.h"

namespace yumbo::ui {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) _stateChanged();
}

void Control::SetHeldBack(bool held) {
    _heldBack = held;
    if (held) _heldAt = Time::UnscaledNow();
}

bool Control::WaitsForAPause() const { return Local<PressRuns>().RunBegan(Time::UnscaledNow()) <= _heldAt; }

void Control::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) _stateChanged();
}

Refusal Control::Refusing() const {
    if (_heldBack) return Refusal::HeldBack;
    return WaitsForAPause() ? Refusal::Run : Refusal::None;
}

void Control::OnPointerDown(const PointerEvent& event) {
    _refusal = Refusing();
    SetPressed(TakesTaps());
}

void Control::OnPointerClick(const PointerEvent& event) {
    // A refusal from the start of the press stands, even if the hold has ended since.
    if (_refusal == Refusal::None) _refusal = Refusing();
    if (!_interactable || _refusal != Refusal::None) return;
    _tapped();
    Activate(event);
}

}  // namespace yumbo::ui
