/*
 * Tells whether a window manager serves the window's display, by reading a property from the X11
 * root window; every other case counts as yes.
 */
#include "engine/host/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace yumbo {

bool HasWindowManager(SDL_Window& window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // A manager that follows the desktop's common rules names its own window on the root window.
    Display* display = info.info.x11.display;
    // The True makes XInternAtom look the name up without creating it, so zero means that no
    // client has introduced the name and no manager has set the property.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &value) == Success &&
                       count == 1;
    if (value) XFree(value);
    return found;
#else
    return true;
#endif
}

}  // namespace yumbo
