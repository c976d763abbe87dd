#include "engine/ui/Control.h"

namespace yumbo::ui {

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) _stateChanged();
}

void Control::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) _stateChanged();
}

void Control::OnPointerDown(const PointerEvent& event) {
    _pressedWhileHeld = _heldBack;
    SetPressed(TakesTaps());
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (!TakesTaps() || _pressedWhileHeld) return;
    _tapped();
    Activate(event);
}

}  // namespace yumbo::ui
