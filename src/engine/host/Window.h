// The desktop window that a world runs in. Make it before the world, so that it outlives it:
//
//     Window window({.title = "Yumbo", .icon = "app/icon"});
//     window.Describe(environment);
//     World world(environment);
//     ...
//     window.Run(world);
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace yumbo {

class World;
struct Environment;

class Window {
public:
    struct Options {
        std::string title;
        // The name of a sprite.
        std::string icon;
        // Zero: a portrait window that suits the display.
        Vec2 size{0, 0};
    };

    // Throws, with one line for the player, when there is no display or a font is missing.
    explicit Window(Options options);

    // Shows a message box on the desktop, with no window of the game needed, until the player closes it. For a player
    // who started the game from a desktop menu and sees no standard error. Without a display it does nothing.
    static void Tell(const std::string& title, const std::string& text);

    // Fills in the screen size, the clipboard, the selection that the middle button pastes, and the way to open
    // addresses.
    void Describe(Environment& environment) const;

    // Steps and shows the world until it asks to quit, the window is closed, or SIGINT or SIGTERM arrives; then sends
    // the quit notice. While the window is minimised or hidden the world is paused and the process sleeps. F11 and
    // Alt+Enter switch full screen on and off, also where no window manager runs. The window opens where it was when
    // the game last quit, maximised if it was, and un-maximising it brings back the size it had before. Throws when the
    // baked art is missing. `onFrameShown` is called after each frame has reached the display.
    void Run(World& world, const std::function<void()>& onFrameShown = {});

    SDL_Renderer& NativeRenderer() const { return *_renderer; }

    // The thickness of a window manager's frame round the window, title bar included.
    struct Borders {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    // Where a window kept at `place` (the frame's corner, and the window's own size) goes so that the whole frame lies
    // on `usable`: too large, it shrinks and keeps its shape; standing out past an edge, it is moved in.
    static SDL_Rect Inside(SDL_Rect place, const Borders& borders, const SDL_Rect& usable);

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
    };
    struct Deleter {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
    };

    Vec2 PixelSize() const;
    Affine WindowToPlayArea() const;
    double FramePeriod() const;
    void Handle(const SDL_Event& event, World& world);
    void ShowIcon();
    void ToggleFullScreen();
    // Full screen without a window manager: the window itself, without its border, over the whole display.
    void CoverDisplay();
    void LeaveCoveredDisplay();
    void NotePlace();
    void RestorePlace();
    void KeepInsideDisplay();
    void SavePlace() const;

    Options _options;
    Video _video;
    std::unique_ptr<SDL_Window, Deleter> _window;
    std::unique_ptr<SDL_Renderer, Deleter> _renderer;
    // The window's own place on the desktop, in screen coordinates, as it was last seen neither maximised nor full.
    struct Place {
        int x = 0, y = 0, w = 0, h = 0;
    } _place;
    bool _coversDisplay = false;
    // Maximised only once shown: a window manager takes the size at which a window is first shown as its normal one.
    bool _maximiseWhenShown = false;
    // Until this tick, or until the frame is known, the window waits to be brought inside the display; zero once done.
    unsigned long long _keepInsideBy = 0;
};

}  // namespace yumbo
