/*
 * Maps one SDL event to at most one engine input and keeps no state between events. Positions go
 * through the caller's transform into the play area. Key presses go through TranslateKey, where
 * Key::None means that nothing is sent, and typed characters come separately as text events.
 */
#include "engine/host/SdlInput.h"

#include <SDL.h>

namespace yumbo {
namespace {

Key TranslateKey(const SDL_KeyboardEvent& event) {
    // Each mask covers both the left and the right key, and the state is the one recorded with the
    // event.
    const bool control = event.keysym.mod & KMOD_CTRL;
    const bool shift = event.keysym.mod & KMOD_SHIFT;
    switch (event.keysym.sym) {
        // Holding these down must not close a whole stack of screens, or send a message over and over.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return event.repeat ? Key::None : Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return event.repeat ? Key::None : Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        // Shift with Delete and Insert cuts and pastes, Control with Insert copies, as in other desktop fields.
        case SDLK_DELETE: return shift ? Key::Cut : Key::Delete;
        // Shift is tested first, so it wins when both are held. Insert alone does nothing.
        case SDLK_INSERT: return shift ? Key::Paste : control ? Key::Copy : Key::None;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return shift ? Key::BackTab : Key::Tab;
        // Without Control, these letters are left to the text event, so typing a v does not also
        // paste.
        case SDLK_v: return control ? Key::Paste : Key::None;
        case SDLK_c: return control ? Key::Copy : Key::None;
        case SDLK_x: return control ? Key::Cut : Key::None;
        case SDLK_a: return control ? Key::SelectAll : Key::None;
        default: return Key::None;
    }
}

}  // namespace

std::optional<RawInput> TranslateInput(const SDL_Event& event, const Affine& windowToPlayArea, Vec2 pointer) {
    using enum RawInput::Type;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the press pastes. The release of the middle button falls to the next check and
            // is dropped there.
            if (event.button.button == SDL_BUTTON_MIDDLE && event.type == SDL_MOUSEBUTTONDOWN) {
                return RawInput{.type = PasteClick,
                                .position = windowToPlayArea.Apply({event.button.x, event.button.y})};
            }
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return RawInput{.type = event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp,
                            .position = windowToPlayArea.Apply({event.button.x, event.button.y})};
        case SDL_MOUSEMOTION:
            return RawInput{.type = PointerMove, .position = windowToPlayArea.Apply({event.motion.x, event.motion.y})};
        case SDL_MOUSEWHEEL:
            // The pointer must be in window coordinates, since it goes through the same transform
            // as the other positions. The precise amounts keep the fractions of a step that
            // touchpads report.
            return RawInput{.type = Wheel,
                            .position = windowToPlayArea.Apply(pointer),
                            .wheel = {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT: return RawInput{.type = Text, .text = event.text.text};
        case SDL_KEYDOWN:
            if (const Key key = TranslateKey(event.key); key != Key::None) return RawInput{.type = KeyDown, .key = key};
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace yumbo
