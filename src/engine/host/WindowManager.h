// Asks the desktop whether a window manager runs on it. Requests such as full screen and maximising are only messages
// to a window manager, so without one the window has to carry them out itself. Only an X11 display can be without one.
#pragma once

struct SDL_Window;

namespace yumbo {

bool HasWindowManager(SDL_Window& window);

}  // namespace yumbo
