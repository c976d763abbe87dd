#include "engine/host/Window.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <malloc.h>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/World.h"
#include "engine/gfx/FrameBuilder.h"
#include "engine/gfx/SpriteCatalog.h"
#include "engine/gfx/SpritePixels.h"
#include "engine/host/Letterbox.h"
#include "engine/host/SdlInput.h"
#include "engine/host/SdlPainter.h"
#include "engine/host/WindowManager.h"
#include "engine/text/Fonts.h"

namespace yumbo {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int kUsualRefreshRate = 60;
// Still portrait, and wide enough for every screen's widest row.
constexpr glm::ivec2 kLeastSize{360, 480};
// Where the window was when the game last quit: "x y width height maximised".
constexpr const char* kPlaceKey = "WindowPlace";
// How long a window manager may take to tell of the frame that it puts round a new window.
constexpr Uint64 kFrameWaitMilliseconds = 1000;
// SDL notices a signal only when it wakes.
constexpr int kPausedWakeMilliseconds = 250;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

Vec2 SizeForDisplay() {
    constexpr float kShareOfDisplay = 0.9f;
    constexpr int kUsualHeight = 960;
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    const float height = known ? usable.h * kShareOfDisplay : kUsualHeight;
    return Vec2{9, 16} * std::floor(height / 16);
}

// Left to itself, the C library starts keeping blocks as large as any it has seen freed, and decoded atlases are huge.
void ReturnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    constexpr int kLarge = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLarge);
    // What a driver allocates and frees in each frame should stay.
    mallopt(M_TRIM_THRESHOLD, 4 * kLarge);
#endif
}

// F11, or Alt with Enter, as on other desktop games.
bool IsFullScreenToggle(const SDL_KeyboardEvent& key) {
    const bool isEnter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
    return !key.repeat && (key.keysym.sym == SDLK_F11 || (isEnter && (key.keysym.mod & KMOD_ALT)));
}

// Whether enough of the place lies on a display that is still there to take hold of the window by its title.
bool IsOnADisplay(const SDL_Rect& place) {
    constexpr int kEnough = 100;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        SDL_Rect shared{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_IntersectRect(&place, &bounds, &shared) &&
            shared.w >= kEnough && shared.h >= kEnough)
            return true;
    }
    return false;
}

// The usable part of the display that holds most of the place, or of the first display.
SDL_Rect UsableBoundsAround(const SDL_Rect& place) {
    SDL_Rect best{};
    int bestShare = -1;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        SDL_Rect usable{};
        SDL_Rect shared{};
        if (SDL_GetDisplayBounds(display, &bounds) != 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) continue;
        const int share = SDL_IntersectRect(&place, &bounds, &shared) ? shared.w * shared.h : 0;
        if (share > bestShare) {
            best = usable;
            bestShare = share;
        }
    }
    return best;
}

}  // namespace

SDL_Rect Window::Inside(SDL_Rect place, const Borders& borders, const SDL_Rect& usable) {
    if (usable.w <= 0 || usable.h <= 0 || place.w <= 0 || place.h <= 0) return place;
    const int framing = borders.left + borders.right;
    const int titling = borders.top + borders.bottom;
    const double shrink = std::min(
        {1.0, static_cast<double>(usable.w - framing) / place.w, static_cast<double>(usable.h - titling) / place.h});
    if (shrink < 1) {
        place.w = std::max(1, static_cast<int>(place.w * shrink));
        place.h = std::max(1, static_cast<int>(place.h * shrink));
    }
    place.x = std::clamp(place.x, usable.x, std::max(usable.x, usable.x + usable.w - place.w - framing));
    place.y = std::clamp(place.y, usable.y, std::max(usable.y, usable.y + usable.h - place.h - titling));
    return place;
}

namespace {

// SDL hands over a copy that is ours to free, and an empty one when there is nothing or it fails.
std::string Taken(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return owned ? owned.get() : "";
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Scripts start background jobs with this signal ignored, and SDL would then not listen for it.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) std::signal(SIGINT, SIG_DFL);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void Window::Deleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void Window::Deleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

Window::Window(Options options) : _options(std::move(options)) {
    ReturnLargeBlocksAtOnce();
    Fonts::CheckInstalled();
    const glm::ivec2 size = _options.size.x > 0 ? _options.size : SizeForDisplay();
    _window.reset(SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!_window) Fail("Cannot open a window");
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!_renderer) Fail("Cannot draw in the window");
}

void Window::Tell(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        Log::Info("Cannot show a message box: {}", SDL_GetError());
}

void Window::Describe(Environment& environment) const {
    environment.screenSize = PlayArea(PixelSize()).Size();
    environment.getClipboard = [] { return Taken(SDL_GetClipboardText()); };
    environment.setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    environment.getSelection = [] { return Taken(SDL_GetPrimarySelectionText()); };
    environment.setSelection = [](const std::string& text) { SDL_SetPrimarySelectionText(text.c_str()); };
    environment.openUrl = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open an address: {}", SDL_GetError());
    };
}

void Window::Run(World& world, const std::function<void()>& onFrameShown) {
    if (SpriteCatalog::Baked().IsEmpty()) {
        throw std::runtime_error(fmt::format("There is no baked art in {}.", Device::ContentFolder().string()));
    }
    ShowIcon();
    RestorePlace();
    SDL_ShowWindow(_window.get());
    if (_maximiseWhenShown) SDL_MaximizeWindow(_window.get());
    // A window manager tells of its frame a moment after the window is shown.
    else
        _keepInsideBy = SDL_GetTicks64() + (HasWindowManager(*_window) ? kFrameWaitMilliseconds : 0);
    // Set before the window is shown, the X11 driver loses it. A smaller size asked for on the command line stands.
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    const glm::ivec2 least = glm::min(kLeastSize, size);
    SDL_SetWindowMinimumSize(_window.get(), least.x, least.y);

    FrameBuilder frame;
    SdlPainter painter(*_renderer);
    auto lastFrame = Clock::now();
    while (!world.IsQuitRequested()) {
        if (world.IsPaused()) {
            SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
            lastFrame = Clock::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_RENDER_DEVICE_RESET) painter.ForgetTextures();
            Handle(event, world);
        }
        if (_keepInsideBy) KeepInsideDisplay();
        NotePlace();
        if (world.IsPaused()) continue;

        const auto now = Clock::now();
        const Rect area = PlayArea(PixelSize());
        world.SetScreenSize(area.Size());
        world.Step(Duration(now - std::exchange(lastFrame, now)).count());
        painter.Paint(frame.Build(), FrameBuilder::Background(), area.min);
        SDL_RenderPresent(_renderer.get());
        if (onFrameShown) onFrameShown();

        // Not every driver waits for the display. A little short of a period, so as not to fight those that do.
        std::this_thread::sleep_until(now + Duration(FramePeriod() * 0.95));
    }
    SavePlace();
    world.Quit();
}

void Window::Handle(const SDL_Event& event, World& world) {
    if (event.type == SDL_QUIT) return world.RequestQuit();
    if (event.type == SDL_WINDOWEVENT) {
        // Window managers tell of a hidden window in different ways: some minimise it, others only unmap it.
        const bool hidden = SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        if (hidden != world.IsPaused()) world.SetPaused(hidden);
        return;
    }
    if (event.type == SDL_KEYDOWN && IsFullScreenToggle(event.key)) return ToggleFullScreen();
    glm::ivec2 pointer;
    SDL_GetMouseState(&pointer.x, &pointer.y);
    auto input = TranslateInput(event, WindowToPlayArea(), pointer);
    if (!input) return;
    // Events are dated as they are queued, and the frame's clock is read once the queue is empty: a press queued while
    // a slow frame ran keeps the time it came.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        constexpr double kOldestEvent = 0.25;
        const double age = static_cast<Uint32>(SDL_GetTicks() - event.button.timestamp) / 1000.0;
        input->age = std::min(age, kOldestEvent);
    }
    Input::Push(std::move(*input));
}

void Window::ToggleFullScreen() {
    if (_coversDisplay) return LeaveCoveredDisplay();
    const bool isFull = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN;
    // Full screen is a request to the window manager; with none, nobody would resize the window.
    if (!isFull && !HasWindowManager(*_window)) return CoverDisplay();
    if (SDL_SetWindowFullscreen(_window.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning("Cannot switch full screen: {}", SDL_GetError());
}

void Window::CoverDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(_window.get()), &display) != 0)
        return Log::Warning("Cannot switch full screen: {}", SDL_GetError());
    _coversDisplay = true;
    SDL_SetWindowBordered(_window.get(), SDL_FALSE);
    SDL_SetWindowPosition(_window.get(), display.x, display.y);
    SDL_SetWindowSize(_window.get(), display.w, display.h);
    SDL_RaiseWindow(_window.get());
}

void Window::LeaveCoveredDisplay() {
    _coversDisplay = false;
    SDL_SetWindowBordered(_window.get(), SDL_TRUE);
    if (_place.w <= 0) return;
    SDL_SetWindowSize(_window.get(), _place.w, _place.h);
    SDL_SetWindowPosition(_window.get(), _place.x, _place.y);
}

// A maximised or full-screen window keeps the place it had before, to return to.
void Window::NotePlace() {
    if (_coversDisplay) return;
    constexpr Uint32 kNotItsOwn =
        SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    if (SDL_GetWindowFlags(_window.get()) & kNotItsOwn) return;
    // The window manager places the frame where it is asked to put the window, so the frame's corner is what counts.
    int top = 0;
    int left = 0;
    SDL_GetWindowBordersSize(_window.get(), &top, &left, nullptr, nullptr);
    SDL_GetWindowPosition(_window.get(), &_place.x, &_place.y);
    _place.x -= left;
    _place.y -= top;
    SDL_GetWindowSize(_window.get(), &_place.w, &_place.h);
}

void Window::RestorePlace() {
    std::istringstream stored(Preferences::GetString(kPlaceKey));
    SDL_Rect place{};
    int isMaximised = 0;
    if (!(stored >> place.x >> place.y >> place.w >> place.h >> isMaximised) || !IsOnADisplay(place)) return;
    // A size asked for on the command line wins over the one kept.
    if (_options.size.x > 0) SDL_GetWindowSize(_window.get(), &place.w, &place.h);
    // A place kept on a larger display, or above this one, is brought inside it; the frame is allowed for once shown.
    place = Inside(place, {}, UsableBoundsAround(place));
    SDL_SetWindowSize(_window.get(), place.w, place.h);
    SDL_SetWindowPosition(_window.get(), place.x, place.y);
    _maximiseWhenShown = isMaximised;
}

void Window::KeepInsideDisplay() {
    Borders borders;
    const bool isFramed =
        SDL_GetWindowBordersSize(_window.get(), &borders.top, &borders.left, &borders.bottom, &borders.right) == 0 &&
        borders.top + borders.left + borders.bottom + borders.right > 0;
    if (!isFramed && SDL_GetTicks64() < _keepInsideBy) return;
    _keepInsideBy = 0;
    SDL_Rect place{};
    SDL_GetWindowPosition(_window.get(), &place.x, &place.y);
    SDL_GetWindowSize(_window.get(), &place.w, &place.h);
    place.x -= borders.left;
    place.y -= borders.top;
    const SDL_Rect inside = Inside(place, borders, UsableBoundsAround(place));
    if (inside.w != place.w || inside.h != place.h) SDL_SetWindowSize(_window.get(), inside.w, inside.h);
    // Once the window is shown, SDL places the window itself within its frame.
    if (inside.x != place.x || inside.y != place.y)
        SDL_SetWindowPosition(_window.get(), inside.x + borders.left, inside.y + borders.top);
}

void Window::SavePlace() const {
    if (_place.w <= 0) return;
    const bool isMaximised = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MAXIMIZED;
    Preferences::SetString(kPlaceKey,
                           fmt::format("{} {} {} {} {}", _place.x, _place.y, _place.w, _place.h, isMaximised ? 1 : 0));
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

// On a dense display the window's coordinates are coarser than its pixels.
Affine Window::WindowToPlayArea() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    const Vec2 pixels = PixelSize();
    return Affine::From(-PlayArea(pixels).min, 0, pixels / Vec2(glm::max(size, 1)));
}

double Window::FramePeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return 1.0 / std::max(mode.refresh_rate, kUsualRefreshRate);
}

void Window::ShowIcon() {
    std::optional<Bitmap> icon = SpritePixels(_options.icon);
    if (!icon) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                              icon->BytesPerRow(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

}  // namespace yumbo
