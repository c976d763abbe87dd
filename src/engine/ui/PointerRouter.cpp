/*
 * Follows one pointer from press to release and tells the handlers under it what happened. A press
 * picks two targets, the nearest node with a PointerHandler and the nearest with a DragHandler,
 * which may differ. Movement past a threshold turns the press into a drag, and a release makes a
 * click only if no drag began. Release and a new press both finish the old one through Cancel,
 * which empties the targets before it notifies them.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/PressRuns.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetSystem.h"

namespace yumbo::ui {
namespace {

// As a share of the screen's width.
constexpr float kDragThreshold = 0.02f;
// A pointer that has not moved for this many seconds is at rest.
constexpr double kRestTime = 0.08;

}  // namespace

void PointerRouter::Handle(const RawInput& input) {
    const Vec2 position{input.position.x, Device::ScreenSize().y - input.position.y};
    switch (input.type) {
        case RawInput::Type::PointerDown:
            Cancel();
            Local<PressRuns>().Down(Time::UnscaledNow() - input.age);
            _event = {.position = position, .pressPosition = position};
            return Press();
        case RawInput::Type::PointerMove:
        case RawInput::Type::PointerUp:
            // A release at a new position counts as a move first, so it can still begin a drag and
            // lose its click.
            if (position != _event.position) {
                _event.delta = position - _event.position;
                _event.position = position;
                Move();
            }
            if (input.type != RawInput::Type::PointerUp) return;
            Release();
            // Comes after Release, so that a click handler which asks PressRuns finds the press
            // still down and gets the start of its own run.
            Local<PressRuns>().Up(Time::UnscaledNow() - input.age);
            return;
        case RawInput::Type::PasteClick:
            if (Node* hit = NearestWith<PointerHandler>(HitMap().NodeAt(position))) {
                if (auto* field = hit->Get<TextField>()) field->PasteSelectionAt({.position = position});
            }
            return;
        case RawInput::Type::Wheel:
            return Send(NearestWith<DragHandler>(HitMap().NodeAt(position)), &DragHandler::OnScroll,
                        {.position = position, .wheel = input.wheel});
        default: return;
    }
}

void PointerRouter::Press() {
    Node* hit = HitMap().NodeAt(_event.position);
    _pressed = NearestWith<PointerHandler>(hit);
    _dragged = NearestWith<DragHandler>(hit);
    if (TextField* field = Local<WidgetSystem>().Focus(); field && _pressed != &field->GetNode()) field->Deselect();
    Send(_pressed, &PointerHandler::OnPointerDown, _event);
    Send(_dragged, &DragHandler::OnInitializePotentialDrag, _event);
}

void PointerRouter::Move() {
    _lastMoveTime = Time::UnscaledNow();
    if (!_dragged) return;
    if (!_dragging) {
        // On a screen 1080 pixels wide, a drag begins 21.6 pixels from the press.
        if (Distance(_event.position, _event.pressPosition) < kDragThreshold * Device::ScreenSize().x) return;
        _dragging = true;
        _event.delta = _event.position - _event.pressPosition;
        // A node that is both pressed and dragged stays pressed: its up comes at release, and
        // _dragging keeps a click from following.
        if (_pressed != _dragged) Send(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp, _event);
        Send(_dragged, &DragHandler::OnBeginDrag, _event);
    }
    Send(_dragged, &DragHandler::OnDrag, _event);
}

void PointerRouter::Release() {
    if (Time::UnscaledNow() - _lastMoveTime > kRestTime) _event.delta = {0, 0};
    // Decided before Cancel, which clears the state read here and whose handlers may change what
    // lies under the pointer.
    const bool clicks =
        _pressed && !_dragging && _pressed == NearestWith<PointerHandler>(HitMap().NodeAt(_event.position));
    const Ref<Node> pressed = _pressed;
    Cancel();
    if (clicks) Send(pressed, &PointerHandler::OnPointerClick, _event);
}

void PointerRouter::Cancel() {
    Send(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp, _event);
    const Ref<Node> dragged = std::exchange(_dragged, {});
    if (std::exchange(_dragging, false)) Send(dragged, &DragHandler::OnEndDrag, _event);
}

}  // namespace yumbo::ui
