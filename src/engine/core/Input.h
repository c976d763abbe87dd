// Raw input. The host or the driver pushes events; the next frame reads them, in order, from its Input phase on.
#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace yumbo {

enum class Key {
    None,
    Back,
    Enter,
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Tab,
    BackTab,
    Paste,
    Copy,
    Cut,
    SelectAll
};

struct RawInput {
    // A paste click is the desktop's middle button: it pastes what was last selected where it lands.
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, Text, KeyDown, PasteClick };

    Type type = Type::PointerMove;
    // In pixels from the top left of the play area.
    Vec2 position{0, 0};
    // Notches of the wheel; positive y is away from the user.
    Vec2 wheel{0, 0};
    std::string text;
    Key key = Key::None;
    // In seconds, how long before the frame that takes it in the event happened, where the platform says: a frame
    // late under load must not stretch or shorten the pauses between taps. The driver's events happen at the frame.
    double age = 0;
};

class Input {
public:
    static void Push(RawInput event);
    static std::span<const RawInput> Events();

    // Whether the key went down this frame and nothing has consumed it.
    static bool KeyDown(Key key);
    static void ConsumeKey(Key key);

    static Vec2 PointerPosition();
    // How far it moved while held, in this frame.
    static Vec2 PointerDrag();
    static bool IsPointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();
};

}  // namespace yumbo
