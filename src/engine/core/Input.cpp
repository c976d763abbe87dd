/*
 * Gathers pushed events and gives them out one frame at a time. The Begin phase makes the pending
 * events current and folds them into the pointer's state, which the queries then read until the
 * next Begin.
 */
#include "engine/core/Input.h"

#include <vector>

#include "engine/core/Local.h"

namespace yumbo {
namespace {

using Type = RawInput::Type;

struct InputQueue : System {
    void Run(Phase phase) override {
        if (phase != Phase::Begin) return;
        // Anything pushed from here on waits for the next frame.
        current.swap(pending);
        pending.clear();
        drag = {0, 0};
        for (const RawInput& event : current) {
            // These need not carry a position, and the default would throw the pointer to the
            // corner.
            if (event.type == Type::Text || event.type == Type::KeyDown) continue;
            // Tested before this event changes held: down at 10, a move to 15 and up at 18 drag by
            // 5 + 3 = 8.
            if (held) drag += event.position - pointer;
            pointer = event.position;
            if (event.type == Type::PointerDown) held = true;
            if (event.type == Type::PointerUp) held = false;
        }
    }

    std::vector<RawInput> pending;
    std::vector<RawInput> current;
    Vec2 pointer{0, 0};
    Vec2 drag{0, 0};
    bool held = false;
};

bool Happened(Type type) {
    return std::ranges::any_of(Input::Events(), [type](const RawInput& event) { return event.type == type; });
}

}  // namespace

void Input::Push(RawInput event) { Local<InputQueue>().pending.push_back(std::move(event)); }
std::span<const RawInput> Input::Events() { return Local<InputQueue>().current; }

bool Input::KeyDown(Key key) {
    // Events without a key hold Key::None, so asking for None would match them.
    return std::ranges::any_of(Events(), [key](const RawInput& event) { return event.key == key; });
}

void Input::ConsumeKey(Key key) {
    for (RawInput& event : Local<InputQueue>().current) {
        // The event stays in the list, without its key.
        if (event.key == key) event.key = Key::None;
    }
}

Vec2 Input::PointerPosition() { return Local<InputQueue>().pointer; }
Vec2 Input::PointerDrag() { return Local<InputQueue>().drag; }
bool Input::IsPointerHeld() { return Local<InputQueue>().held; }
bool Input::PointerWentDown() { return Happened(Type::PointerDown); }
bool Input::PointerWentUp() { return Happened(Type::PointerUp); }

}  // namespace yumbo
