// Turns SDL's events into the engine's: the left mouse button is the finger, the middle one pastes what was last
// selected, and Escape is the back key.
#pragma once

#include <optional>

#include "engine/core/Input.h"

union SDL_Event;

namespace yumbo {

// Nothing for an event that is not input. A wheel event carries no position of its own and is given `pointer`.
std::optional<RawInput> TranslateInput(const SDL_Event& event, const Affine& windowToPlayArea, Vec2 pointer);

}  // namespace yumbo
