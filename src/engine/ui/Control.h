// The base of widgets that are pressed. One catches the pointer in its whole rectangle, also while it is not
// interactable; at a scale of zero it cannot be hit.
#pragma once

#include <limits>

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace yumbo::ui {

// Why a control did nothing with a press: it was held back, or the press carried on a run that began while it was.
enum class Refusal { None, HeldBack, Run };

class Control : public Component, public PointerHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // A control that is held back takes no tap, nor one that began while it was, nor any press of a run of quick
    // presses that began while it was (PressRuns), but keeps its look: as one does that waits for a motion to end.
    void SetHeldBack(bool held);
    bool IsHeldBack() const { return _heldBack; }
    // Whether a press made now would carry on a run that began while it was held back.
    bool WaitsForAPause() const;
    bool TakesTaps() const { return _interactable && !_heldBack && !WaitsForAPause(); }
    bool IsPressed() const { return _pressed; }
    // Why the last press on it did nothing, for whoever steers the game by program; None if it was taken.
    Refusal LastRefusal() const { return _refusal; }

    // Raised when it is pressed or let go, and when it becomes or ceases to be interactable.
    Signal<>& OnStateChanged() { return _stateChanged; }
    // Raised by a tap, just before the control acts on it.
    Signal<>& OnTapped() { return _tapped; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent& event) final;

protected:
    void Awake() override { RectOf(GetNode()); }
    void OnDisable() override { SetPressed(false); }
    virtual void Activate(const PointerEvent& event) = 0;

private:
    void SetPressed(bool pressed);
    Refusal Refusing() const;

    Signal<> _stateChanged;
    Signal<> _tapped;
    bool _interactable = true;
    bool _heldBack = false;
    // The world's unscaled time when it was last held back.
    double _heldAt = -std::numeric_limits<double>::infinity();
    // Set as a press begins, and as it ends if it was not refused then.
    Refusal _refusal = Refusal::None;
    bool _pressed = false;
};

}  // namespace yumbo::ui
